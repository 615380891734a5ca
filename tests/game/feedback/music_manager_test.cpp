// Music by game state: kept across states that share a tune, switched otherwise, off and back on.
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "game/feedback/music_manager.h"
#include "game/feedback/music_object.h"
#include "game/flow/game_manager.h"
#include "game/framework/storage/prefs_store.h"

namespace {

using S = GameStates;

// Drives the game through its states and checks which tunes start, which one is kept and when the
// sound dies away. Starts are read from the record of plays on the music group, while the mixer's
// voice count shows what is still sounding, so a tune that is fading counts in the second but adds
// nothing to the first. SetUp builds the bank before the GameManager exists and then runs three
// frames, so the tests begin in MainMenu with its tunes already started.
class MusicTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // Two tunes sharing nothing, a third sharing MainMenu with the first; GameOver has none.
        AudioBank bank;
        const auto clip = [](const char* name) {
            return std::make_shared<const engine::AudioClip>(
                engine::AudioClip{name, std::vector<float>(engine::kAudioSampleRate, 0.1f)});
        };
        bank.tunes = {{Musics::Intro, clip("Intro"), {S::MainMenu, S::LevelCompleted}},
                      {Musics::GamePlay, clip("GamePlay"), {S::Gameplay, S::MainMenu}}};
        GameAudio::Build(bank);
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Frame(3);
    }
    void State(GameStates state) {
        GameManager::SetCurrentState(state);
        Frame(2);
    }
    std::vector<std::string> Tunes() const { return Started(AudioBank::kMusicGroup); }
    static MusicManager& Music() { return *MusicManager::Instance(); }
    static std::string Active() {
        // activeMusic holds an index into allMusics and is empty while no tune is kept, which
        // reads here as an empty name.
        return Music().activeMusic ? std::string(MusicName(Music().allMusics[*Music().activeMusic].Type)) : "";
    }
};

TEST_F(MusicTest, TheStateTableKeepsSharedTunesSwitchesTheRestAndFallsSilentWhereNoneIsListed) {
    // MainMenu lists both: both start, the later entry is the one kept.
    EXPECT_EQ(Tunes(), (std::vector<std::string>{"Intro", "GamePlay"}));
    EXPECT_EQ(Active(), "GamePlay");
    // A tune that gives way fades out, so the voices are counted only after a second has passed.
    Seconds(1.0f);
    EXPECT_EQ(mixer.PlayingVoices(), 1) << "the earlier one gave way";
    State(S::Gameplay);
    EXPECT_EQ(Tunes().size(), 2u) << "Gameplay shares GamePlay with MainMenu: no restart";
    State(S::LevelCompleted);
    EXPECT_EQ(Tunes().back(), "Intro");
    EXPECT_EQ(Active(), "Intro");
    State(S::GameOver);
    EXPECT_EQ(Active(), "");
    Seconds(1.0f);
    EXPECT_EQ(mixer.PlayingVoices(), 0) << "the last tune faded out and nothing replaced it";
}

TEST_F(MusicTest, SwitchedOffItStopsAndStartsNothingAndSwitchedOnItPlaysTheStateTuneAtOnce) {
    State(S::Gameplay);
    const size_t before = Tunes().size();
    MusicManager::DeactivateMusic();
    // The default passed is true, so a false result can only come from the stored switch.
    EXPECT_FALSE(Pello::Data::PrefsStore::GetBool(MusicManager::MusicKey, true));
    EXPECT_FALSE(MusicManager::IsMusicOn());
    State(S::LevelCompleted);
    EXPECT_EQ(Tunes().size(), before);
    Seconds(1.0f);
    EXPECT_EQ(mixer.PlayingVoices(), 0);
    MusicManager::ActivateMusic();
    EXPECT_TRUE(MusicManager::IsMusicOn());
    // The state moved to LevelCompleted while the music was off, so the single new start has to be
    // that state's tune and not the one that was playing before.
    ASSERT_EQ(Tunes().size(), before + 1);
    EXPECT_EQ(Tunes().back(), "Intro");
    EXPECT_EQ(device.Plays().back().startFrame, mixer.FramesMixed()) << "at once, not at the next state change";
}

TEST_F(MusicTest, ATuneTakenBackByTheReloadStartsAgainAtTheNextStateThatListsIt) {
    State(S::Gameplay);
    const size_t before = Tunes().size();
    // A level reload returns every pooled copy, the playing tune's included.
    ObjectPooler::CallAllPooledObjects(true);
    Frame();
    EXPECT_EQ(mixer.PlayingVoices(), 0);
    State(S::MainMenu);
    // Before the copy was taken back, moving between these two states would have started nothing,
    // since they share GamePlay. The count is only required to grow because MainMenu lists both
    // tunes.
    EXPECT_GT(Tunes().size(), before);
    EXPECT_GT(mixer.PlayingVoices(), 0);
}

}  // namespace
