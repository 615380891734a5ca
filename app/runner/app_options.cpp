// Command-line parsing with CLI11; every value is checked before the game starts.
#include "app/runner/app_options.h"

#include <cmath>
#include <ostream>
#include <regex>

#include <CLI/CLI.hpp>

namespace app {

namespace {

// "540x960": both sides from 64 to 8192 pixels.
bool ParseSize(const std::string& text, std::optional<glm::ivec2>& size) {
    // Static, so the pattern is compiled once, on the first call. At most five digits a side keep
    // std::stoi below far from overflow: the largest number it can meet is 99999.
    static const std::regex pattern("([0-9]{2,5})x([0-9]{2,5})");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return false;
    const glm::ivec2 parsed(std::stoi(match[1]), std::stoi(match[2]));
    // The pattern alone lets "10x960" through; it is refused here because 10 is under 64. The
    // caller's size is written only after this test, so a refused text leaves it as it was.
    if (parsed.x < 64 || parsed.y < 64 || parsed.x > 8192 || parsed.y > 8192) return false;
    size = parsed;
    return true;
}

// CLI11's ranges let NaN through (no comparison fails for it), and a NaN length never ends a run.
CLI::Validator Seconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0.0;
            // The conversion comes first because the later tests read value. "nan" and "inf"
            // convert without complaint, so isfinite has to refuse them; 0 and 1e7 themselves
            // pass.
            if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < 0.0 || value > 1e7) {
                return "'" + text + "' is not a number of seconds from 0 to 1e7";
            }
            // To CLI11 an empty string means the value passed; other text becomes the error
            // message.
            return "";
        },
        "SECONDS");
}

// An empty path would mean the current folder, or for --data-dir the player's own folder.
CLI::Validator NotEmpty() {
    return CLI::Validator([](std::string& text) { return text.empty() ? "must not be empty" : std::string(); }, "PATH");
}

// Binds the options to fields of o, so parsing fills them directly. The size and log level go to
// plain strings that ParseOptions converts afterwards. CLI11 keeps references to these variables,
// so they must outlive the parse call.
void Describe(CLI::App& cli, AppOptions& o, std::string& size, std::string& logLevel) {
    // The returned pointer is kept so that --audio-dump can name this flag as its requirement;
    // autoplay, shot and record below serve the same way.
    auto* headless = cli.add_flag("--headless", o.headless, "Run without a window (null renderer)");
    cli.add_flag("--check-content", o.checkContent, "Check every level and data file, one line each, and exit");
    auto* autoplay = cli.add_flag("--autoplay", o.autoplay, "A player bot taps and buys");
    cli.add_flag("--dev-mode", o.devMode, "Developer mode: the pause panel can fail or complete the level");
    cli.add_option("--touch-markers", o.touchMarkers, "Show a marker under each finger, for recordings: dot or hand")
        ->check(CLI::IsMember({"dot", "hand"}));
    cli.add_option("--seed", o.seed, "Seed of the random generator (0 to 4294967295)");
    cli.add_option("--data-dir", o.dataDir, "Folder for the save, data files, analytics and journals")
        ->check(NotEmpty());
    cli.add_option("--until-level", o.untilLevel, "With --autoplay: stop on the level-complete screen of level N")
        ->check(CLI::PositiveNumber)
        ->needs(autoplay);
    cli.add_option("--game-seconds", o.gameSeconds, "Stop after this many seconds of play (30 frames each)")
        ->check(Seconds());
    auto* shot = cli.add_option("--screenshot", o.screenshot, "Write a PNG of the screen to FILE")->check(NotEmpty());
    cli.add_option("--screenshot-at", o.screenshotAt, "Game second of the screenshot (default 5)")
        ->check(Seconds())
        ->needs(shot);
    auto* record = cli.add_option("--record", o.record, "Record every input event to FILE")->check(NotEmpty());
    // Recording and replaying exclude each other: a command line with both is a parse error, so a
    // session from the command line has one journal at most.
    cli.add_option("--replay", o.replay, "Replay the input events of FILE")
        ->check(NotEmpty())
        ->check(CLI::ExistingFile)
        ->excludes(record);
    cli.add_option("--audio-dump", o.audioDump, "With --headless: write the mixed sound of the run to FILE.wav")
        ->check(NotEmpty())
        ->needs(headless);
    cli.add_option("--play-vox", o.playVox, "Build FILE.vox (a MagicaVoxel model) as the level in play")
        ->check(NotEmpty())
        ->check(CLI::ExistingFile);
    cli.add_option("--size", size, "Window size, WxH (default 540x960; headless screen 1080x1920)");
    cli.add_option("--log-level", logLevel, "Least weighty log line shown: debug, info, warning or error (default warning in a window, info headless)")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
}

}  // namespace

std::optional<int> ParseOptions(int argc, const char* const* argv, AppOptions& options,
                                std::ostream& out, std::ostream& err) {
    CLI::App cli("Voxel Crew: raise voxel buildings with a crew of minions.", "voxel-crew");
    std::string size, logLevel;
    Describe(cli, options, size, logLevel);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first; otherwise --help
        // would print to err and return 2 instead of 0.
        out << cli.help();
        return kExitOk;
    } catch (const CLI::ParseError& e) {
        err << "voxel-crew: " << e.what() << "\nRun with --help for the options.\n";
        return kExitUsage;
    }
    // An empty string here means --size was not given, and options.size stays unset so that the
    // display picks its own default.
    if (!size.empty() && !ParseSize(size, options.size)) {
        err << "voxel-crew: --size: '" << size << "' is not WxH with sides from 64 to 8192\n";
        return kExitUsage;
    }
    // IsMember has already limited the text to four level names, so nothing else reaches
    // ParseLevel from here.
    if (!logLevel.empty()) options.logLevel = engine::Log::ParseLevel(logLevel);
    return std::nullopt;
}

}  // namespace app
