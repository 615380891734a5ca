// Name tables in the enumerations' order.
#include "game/feedback/sounds.h"

#include <array>

namespace {

// Translates between enumerators and the names used in text, with the array position as the only
// link. Going to a name is an index with a bounds check that falls back to "?"; going back is a
// search through the same table. A new enumerator therefore needs its name at the matching
// position.
constexpr std::array<std::string_view, kSoundCount> kSoundNames = {
    "ButtonClick", "Hit",  "Scream", "DwarfScream", "DwarfHammer", "Door",      "BreakGlass", "HeadKick",
    "PlayerSlash", "PlayerHit", "Ambient", "Saw", "Coin", "HitGround", "Run", "Win", "Lose", "Confetti",
    "Place", "Merge", "PlatformBlow", "Finale", "Denied"};
constexpr std::array<std::string_view, kMusicCount> kMusicNames = {"Intro", "GamePlay"};

// Compares exactly, including case: "Scream" gives index 2, while "scream" gives nothing.
template <class E, size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view SoundName(Sounds sound) {
    const auto i = static_cast<size_t>(sound);
    return i < kSoundNames.size() ? kSoundNames[i] : std::string_view("?");
}

std::optional<Sounds> SoundFromName(std::string_view name) { return Find<Sounds>(kSoundNames, name); }

std::string_view MusicName(Musics music) {
    const auto i = static_cast<size_t>(music);
    return i < kMusicNames.size() ? kMusicNames[i] : std::string_view("?");
}

std::optional<Musics> MusicFromName(std::string_view name) { return Find<Musics>(kMusicNames, name); }
