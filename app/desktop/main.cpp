// voxel-crew: the desktop entry point.
#include <iostream>

#include "app/runner/app_options.h"
#include "app/runner/assets_folder.h"
#include "app/runner/content_check.h"
#include "app/runner/game_session.h"

// Parses the command line, sets the log level, then either checks the content or plays one
// session; the first step that yields an exit code ends the process with it.
int main(int argc, char** argv) {
    app::AppOptions options;
    if (auto code = app::ParseOptions(argc, argv, options, std::cout, std::cerr)) return *code;
    engine::Log::SetMinimumLevel(options.EffectiveLogLevel());
    if (options.checkContent) return app::CheckContent(app::FindAssetsFolder(), std::cout);
    app::GameSession session(options, std::cout, std::cerr);
    return session.Run();
}
