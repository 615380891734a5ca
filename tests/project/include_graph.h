// The include graph between the source folders that build as libraries, and its cycles.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// Folder -> the folders its files include, each with one file that does it.
using FolderGraph = std::map<std::string, std::map<std::string, std::string>>;

// Every folder under the given roots that has a CMakeLists.txt is a library; a file belongs to
// the deepest such folder above it.
FolderGraph ReadIncludeGraph(const std::filesystem::path& sourceRoot,
                             const std::vector<std::string>& roots);

// One cycle as a path that starts and ends at the same folder, or empty when there is none.
std::vector<std::string> FindCycle(const FolderGraph& graph);
