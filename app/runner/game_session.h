// One run of the game: save, platform, input journal and the frame loop, from the options.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "app/runner/app_options.h"
#include "engine/input/input_journal_reader.h"
#include "engine/input/input_journal_recorder.h"
#include "engine/platform/headless_platform.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/sqlite_store.h"

namespace app {

class GameSession {
public:
    GameSession(const AppOptions& options, std::ostream& out, std::ostream& err);
    ~GameSession();

    // Opens what the run needs, plays it and reports; the process exit code.
    int Run();

private:
    bool Open();
    void Wire();
    void ReadInput();
    void PlayFrames(int64_t frames);
    void Close();

    const AppOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<engine::SqliteStore> store_;
    std::unique_ptr<engine::HeadlessPlatform> platform_;
    std::optional<engine::InputJournalReader> replay_;
    std::optional<engine::InputJournalRecorder> recorder_;
    std::vector<engine::InputEvent> events_;
    bool quitAsked_ = false;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace app
