// The names of the game's sound effects and tunes, with their text as the data files write them.
#pragma once

#include <optional>
#include <string_view>

// The first eighteen are the effects every build has carried; the rest are the site's own.
enum class Sounds {
    ButtonClick = 0,
    Hit = 1,
    Scream = 2,
    DwarfScream = 3,
    DwarfHammer = 4,
    Door = 5,
    BreakGlass = 6,
    HeadKick = 7,
    PlayerSlash = 8,
    PlayerHit = 9,
    Ambient = 10,
    Saw = 11,
    Coin = 12,
    HitGround = 13,
    Run = 14,
    Win = 15,
    Lose = 16,
    Confetti = 17,
    Place = 18,
    Merge = 19,
    PlatformBlow = 20,
    Finale = 21,
    Denied = 22,
};
inline constexpr int kSoundCount = 23;

enum class Musics { Intro = 0, GamePlay = 1 };
inline constexpr int kMusicCount = 2;

std::string_view SoundName(Sounds sound);
std::optional<Sounds> SoundFromName(std::string_view name);
std::string_view MusicName(Musics music);
std::optional<Musics> MusicFromName(std::string_view name);
