// The source folders include each other in one direction only, the engine knows nothing of the
// game, and platform headers stay in the backends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "include_graph.h"

namespace {

// One line per step of the cycle, with a file that causes it. The cycle repeats its first folder
// at the end, so a, b, a gives two lines. An empty cycle gives empty text. The graph must be the
// one the cycle was found in, since at() throws on a missing edge.
std::string Describe(const std::vector<std::string>& cycle, const FolderGraph& graph) {
    std::string text;
    for (size_t i = 0; i + 1 < cycle.size(); ++i) {
        text +=
            cycle[i] + " -> " + cycle[i + 1] + " (" + graph.at(cycle[i]).at(cycle[i + 1]) + ")\n";
    }
    return text;
}

}  // namespace

TEST(FolderDependencies, TheCycleFinderSeesLongAndShortCyclesAndNothingInATree) {
    struct Case {
        FolderGraph graph;
        std::vector<std::string> cycle;
    };
    // The second case reaches c by two ways without a cycle, which a finder that only remembered
    // visited folders would report. In the fourth, a leads into the loop but is no part of it, so
    // the answer must leave it out.
    const Case cases[] = {
        {{{"a", {{"b", "a.h"}}}, {"b", {{"c", "b.h"}}}}, {}},
        {{{"a", {{"b", "a.h"}, {"c", "a.cpp"}}}, {"b", {{"c", "b.h"}}}}, {}},
        {{{"a", {{"b", "a.h"}}}, {"b", {{"a", "b.h"}}}}, {"a", "b", "a"}},
        {{{"a", {{"b", "a.h"}}}, {"b", {{"c", "b.h"}}}, {"c", {{"b", "c.h"}}}}, {"b", "c", "b"}},
        {{{"x", {{"a", "x.h"}}},
          {"a", {{"b", "a.h"}}},
          {"b", {{"c", "b.h"}}},
          {"c", {{"a", "c.h"}}}},
         {"a", "b", "c", "a"}},
    };
    for (const Case& c : cases) EXPECT_EQ(FindCycle(c.graph), c.cycle);
}

TEST(FolderDependencies, NoTwoFoldersIncludeEachOtherThroughAnyPath) {
    const FolderGraph graph = ReadIncludeGraph(VC_SOURCE_DIR, {"engine", "game"});
    // An empty graph has no cycles and would pass, so a folder known to include others must be
    // there first.
    ASSERT_TRUE(graph.count("game/site"))
        << "the source tree was not found under " << VC_SOURCE_DIR;
    const std::vector<std::string> cycle = FindCycle(graph);
    EXPECT_TRUE(cycle.empty()) << "folder cycle:\n" << Describe(cycle, graph);
}

TEST(FolderDependencies, GameFoldersIncludeOnlyTheFoldersBelowThemInTheWrittenOrder) {
    // Lowest first, as docs/architecture.md has it; the framework folders sit below them all.
    const std::vector<std::string> order{
        "game/framework", "game/flow",         "game/feedback", "game/economy",  "game/site",
        "game/minions",   "game/camera_input", "game/bonus",    "game/ui",       "game/tutorial",
        "game/autoplay",  "game/scenes"};
    // The place in the order, or -1 for a folder not listed, such as the engine's. The added slash
    // lets a subfolder of game/ui share its rank of 8 without also matching a longer name that
    // merely begins the same way.
    const auto rank = [&](const std::string& folder) {
        for (size_t i = 0; i < order.size(); ++i) {
            if (folder == order[i] || folder.rfind(order[i] + "/", 0) == 0)
                return static_cast<int>(i);
        }
        return -1;
    };
    const FolderGraph graph = ReadIncludeGraph(VC_SOURCE_DIR, {"engine", "game"});
    for (const auto& [from, edges] : graph) {
        if (rank(from) < 0) continue;
        for (const auto& [to, file] : edges) {
            // Engine folders have no rank and may be included from anywhere, and so may the
            // framework. The framework needs its own exception because its folders share rank 0
            // and the strict comparison below would refuse includes between them.
            if (rank(to) < 0 || to.rfind("game/framework", 0) == 0) continue;
            EXPECT_LT(rank(to), rank(from)) << file << " includes " << to << ", which comes later";
        }
    }
    // The loop above skips folders without a rank, so a new game folder would go unchecked until
    // it is listed; this makes it fail instead.
    for (const auto& [from, edges] : graph) {
        EXPECT_TRUE(from.rfind("game/", 0) != 0 || rank(from) >= 0)
            << from << " is missing from the order";
    }
}

TEST(FolderDependencies, TheEngineIncludesNoGameHeader) {
    const FolderGraph graph = ReadIncludeGraph(VC_SOURCE_DIR, {"engine", "game"});
    for (const auto& [from, edges] : graph) {
        // rfind with position 0 can match only at the front, so it serves as a starts-with test.
        if (from.rfind("engine/", 0) != 0) continue;
        for (const auto& [to, file] : edges)
            EXPECT_NE(to.rfind("game/", 0), 0u) << file << " includes " << to;
    }
}

TEST(FolderDependencies, PlatformHeadersStayInTheirBackendFolders) {
    namespace fs = std::filesystem;
    // The names are prefixes with no closing bracket, so sqlite3 covers <sqlite3.h>. Only includes
    // in angle brackets are matched.
    const std::regex platformHeader(R"(^\s*#\s*include\s*<(SDL|GL/|GLES|EGL/|AL/|emscripten|sqlite3))");
    // Tried on the path relative to the source root. A file directly in engine/platform is still
    // checked; only those in a folder below it are exempt.
    const std::regex backend(R"(^engine/(platform/[^/]+|render/gl|storage/(sqlite|web)|audio/openal)/)");
    // Tests may open a save file or a context behind the code's back; the code itself may not.
    for (const char* root : {"engine", "game", "app", "tools", "bench"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(VC_SOURCE_DIR) / root)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp" && ext != ".c") continue;
            // Forward slashes on every system, as the backend pattern expects them.
            const std::string file = fs::relative(entry.path(), VC_SOURCE_DIR).generic_string();
            if (std::regex_search(file, backend)) continue;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line))
                EXPECT_FALSE(std::regex_search(line, platformHeader)) << file << ": " << line;
        }
    }
}
