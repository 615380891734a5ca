// Reads the quoted includes of every source file and finds folder cycles with a depth-first walk.
#include "include_graph.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;

// A folder counts as a library when it holds a CMakeLists.txt. Names are relative to the source
// root with forward slashes, so they can be compared with the paths written in includes.
std::set<std::string> LibraryFolders(const fs::path& sourceRoot,
                                     const std::vector<std::string>& roots) {
    std::set<std::string> folders;
    for (const std::string& root : roots) {
        for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / root)) {
            if (entry.path().filename() == "CMakeLists.txt") {
                folders.insert(
                    fs::relative(entry.path().parent_path(), sourceRoot).generic_string());
            }
        }
    }
    return folders;
}

// The deepest library folder that holds this relative path, or empty.
std::string Owner(const std::string& path, const std::set<std::string>& folders) {
    std::string best;
    for (const std::string& folder : folders) {
        // The slash keeps game/ui from claiming a file in game/ui_kit. Where libraries nest, the
        // longest name wins.
        if (path.rfind(folder + "/", 0) == 0 && folder.size() > best.size()) best = folder;
    }
    return best;
}

bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".cpp";
}

// Marks are 0 for not visited, 1 for on the current path and 2 for finished. On true, path holds
// the cycle with its first folder repeated at the end; on false, path is as it was before the
// call.
bool Walk(const FolderGraph& graph, const std::string& node, std::map<std::string, int>& mark,
          std::vector<std::string>& path) {
    mark[node] = 1;
    path.push_back(node);
    const auto edges = graph.find(node);
    if (edges != graph.end()) {
        for (const auto& [next, file] : edges->second) {
            if (mark[next] == 1) {
                // A folder marked 1 is on the path, so the find succeeds. With the path a, b, c
                // and an edge back to b, a is dropped and b added: b, c, b.
                path.erase(path.begin(), std::find(path.begin(), path.end(), next));
                path.push_back(next);
                return true;
            }
            if (mark[next] == 0 && Walk(graph, next, mark, path)) return true;
        }
    }
    // No cycle can be reached from here, so later walks pass this folder by.
    mark[node] = 2;
    path.pop_back();
    return false;
}

}  // namespace

FolderGraph ReadIncludeGraph(const fs::path& sourceRoot, const std::vector<std::string>& roots) {
    const std::set<std::string> folders = LibraryFolders(sourceRoot, roots);
    const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
    FolderGraph graph;
    for (const std::string& root : roots) {
        for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / root)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            const std::string file = fs::relative(entry.path(), sourceRoot).generic_string();
            const std::string from = Owner(file, folders);
            if (from.empty()) continue;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, match, include)) continue;
                // Includes are read as paths from the source root. One that lies in no library
                // folder, such as a bare file name, has no owner and adds no edge.
                const std::string to = Owner(match[1].str(), folders);
                // Includes within one folder are left out, or nearly every folder would be its own
                // cycle. emplace keeps the first file found for an edge, as one example is enough
                // for the message.
                if (!to.empty() && to != from) graph[from].emplace(to, file);
            }
        }
    }
    return graph;
}

std::vector<std::string> FindCycle(const FolderGraph& graph) {
    std::map<std::string, int> mark;
    // Marks are kept from one start to the next, so each folder is walked once, while the path
    // begins empty each time. The search stops at the first cycle.
    for (const auto& [node, edges] : graph) {
        std::vector<std::string> path;
        if (mark[node] == 0 && Walk(graph, node, mark, path)) return path;
    }
    return {};
}
