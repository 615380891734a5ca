// levelgen: turns a MagicaVoxel model into a level file the game plays.
#include <chrono>
#include <iostream>
#include <map>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/level_builder/colour_text.h"
#include "tools/level_builder/level_builder.h"
#include "tools/level_builder/level_writer.h"
#include "tools/vox/vox_scene.h"

namespace {

// Exit codes: 2 for a bad command line, colour or model, 1 when the level can't be saved. Scripts
// can tell the two apart.
constexpr int kBadInput = 2;
constexpr int kCannotWrite = 1;

// The initial values are the defaults for options left off the command line. An empty sky or
// ground means not given, and the colour in LevelOptions then stays.
struct Arguments {
    std::string model;
    std::string output;
    std::string order = "middle";
    std::string sky;
    std::string ground;
    int brickAreas = 1;
    int lines = 6;
    bool quiet = false;
};

// Quiet silences progress alone; errors go straight to std::cerr and still show.
void Progress(const Arguments& args, const std::string& text) {
    if (!args.quiet) std::cerr << "levelgen: " << text << "\n";
}

bool ReadColours(const Arguments& args, levelgen::LevelOptions& options) {
    std::string error;
    if (!args.sky.empty() && !levelgen::ParseColour(args.sky, options.skyColor, error)) {
        std::cerr << "levelgen: --sky: " << error << "\n";
        return false;
    }
    if (!args.ground.empty() && !levelgen::ParseColour(args.ground, options.groundColor, error)) {
        std::cerr << "levelgen: --ground: " << error << "\n";
        return false;
    }
    return true;
}

// Load, build and save run in turn, and each failure returns at once, so the output is written
// only from a level that was built in full.
int Run(const Arguments& args, const levelgen::LevelOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    Progress(args, "reading " + args.model);
    const std::optional<vox::Scene> scene = vox::SceneBuilder::Load(args.model, error);
    if (!scene) {
        std::cerr << "levelgen: " << error << "\n";
        return kBadInput;
    }
    // The layer bounds are inclusive, hence the + 1: min.y 0 and max.y 9 make 10 layers.
    Progress(args, std::to_string(scene->voxels.size()) + " voxels, " +
                       std::to_string(scene->max.y - scene->min.y + 1) + " layers");
    const std::optional<LevelData> level = levelgen::LevelBuilder::Build(*scene, options, error);
    if (!level) {
        // Build is handed the scene without its path, so the model's name is put in front of the
        // message here.
        std::cerr << "levelgen: " << args.model << ": " << error << "\n";
        return kBadInput;
    }
    Progress(args, std::to_string(level->PlatformFloors.size()) + " platforms, " +
                       std::to_string(level->ClimbPaths.size()) + " climb paths, " +
                       std::to_string(level->Colors.size()) + " colours");
    if (!levelgen::LevelWriter::Save(*level, args.output, error)) {
        std::cerr << "levelgen: " << error << "\n";
        return kCannotWrite;
    }
    // The steady clock keeps the time right even if the system clock is changed during the run.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    Progress(args, "wrote " + args.output + " in " + std::to_string(ms.count()) + " ms");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"levelgen: makes a level file from a MagicaVoxel .vox model"};
    Arguments args;
    app.add_option("model", args.model, "the .vox model")->required();
    app.add_option("-o,--output", args.output, "the level file to write (.json)")->required();
    // Any other word is refused while parsing, so the choice of BuildOrder below needs to test for
    // "rows" alone.
    app.add_option("--order", args.order, "build order inside each layer: middle (outward) or rows")
        ->check(CLI::IsMember({"middle", "rows"}));
    app.add_option("--sky", args.sky, "sky colour, RRGGBB");
    app.add_option("--ground", args.ground, "ground colour, RRGGBB");
    app.add_option("--brick-areas", args.brickAreas, "brick areas opened (1 to 3)")->check(CLI::Range(1, 3));
    app.add_option("--lines", args.lines, "brick lines per area (1 to 6)")->check(CLI::Range(1, 6));
    app.add_flag("-q,--quiet", args.quiet, "no progress on stderr");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it must be caught first. Asking for help then
        // prints the text and exits with 0 instead of kBadInput.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; its own return code is dropped so that a bad command
        // line ends with the same code as a bad model.
        app.exit(e);
        return kBadInput;
    }
    levelgen::LevelOptions options;
    options.order = args.order == "rows" ? levelgen::BuildOrder::Rows : levelgen::BuildOrder::Middle;
    options.brickAreas = args.brickAreas;
    options.lineAmount = args.lines;
    // Colours are parsed before Run, so a mistyped one is reported before the model is read.
    if (!ReadColours(args, options)) return kBadInput;
    return Run(args, options);
}
