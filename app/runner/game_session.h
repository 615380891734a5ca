// One run of the game: save, display, input journal and the frame loop, from the options.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "app/runner/app_options.h"
#include "app/runner/display.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/null_audio_device.h"
#include "engine/input/input_journal_reader.h"
#include "engine/input/input_journal_recorder.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/sqlite/sqlite_store.h"
#include "game/autoplay/player_bot.h"
#include "game/scenes/game_content.h"

namespace app {

class GameSession {
public:
    // A display given here is played on instead of the one the options ask for (tests drive a
    // clock of their own through it).
    GameSession(const AppOptions& options, std::ostream& out, std::ostream& err,
                std::unique_ptr<Display> display = nullptr);
    ~GameSession();

    // Opens what the run needs, plays it and reports; the process exit code.
    int Run();

private:
    // Each step returns kExitOk or the exit code of its failure, said on err.
    int Open();
    int OpenJournals();
    int CheckScreenshotFolder();
    int BuildOwnLevel();
    int OpenSave();
    int OpenDisplay();
    // A headless run mixes in step with its frames (and can dump the mix); a window plays on the
    // sound card, or silently, said once, when there is none.
    int OpenAudio();
    int LoadContent();
    void Wire();
    void StartBot();
    // The journal's record of this frame when replaying one with frame times; null otherwise.
    const engine::JournalFrame* RecordedFrame() const;
    bool ReplaysFrames() const;
    // The real time of this frame: the journal's when replaying one that holds it.
    double FrameSeconds(double measured);
    // A headless replay reads each frame's input on the screen it was recorded on.
    void ReplayScreen();
    void ReadInput();
    void Render();
    // F12 in a window: a PNG in the data folder's screenshots folder.
    void TakeKeyScreenshot();
    bool WriteScreenshot(const std::filesystem::path& file);
    void Play();
    bool Done(int64_t frames) const;
    void Report(double wallSeconds);
    void Close();

    const AppOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    GameContent content_;
    std::shared_ptr<const LevelData> ownLevel_;
    std::unique_ptr<engine::SqliteStore> store_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<engine::AudioMixer> mixer_;
    std::unique_ptr<engine::AudioDevice> audio_;
    // The audio device again when it is the null one; not owned.
    engine::NullAudioDevice* nullAudio_ = nullptr;
    bool dumpFailed_ = false;
    std::optional<engine::InputJournalReader> replay_;
    std::optional<engine::InputJournalRecorder> recorder_;
    std::vector<engine::InputEvent> events_;
    // The bot's touches for the next frame; kept out of journals, which hold the player's input.
    std::vector<engine::InputEvent> botEvents_;
    engine::Ref<PlayerBot> bot_;
    std::unique_ptr<engine::Runtime> runtime_;
    // Outlives the runtime: colliders leave it while the last scenes unload.
    std::unique_ptr<engine::PhysicsWorld> physics_;
    int64_t frame_ = 0;
    double frameSeconds_ = 0.0;
    bool quitAsked_ = false;
    bool screenshotTaken_ = false;
    bool keyShotAsked_ = false;
    bool screenshotFailed_ = false;
};

}  // namespace app
