// levelpack: checks the level JSON of a folder and writes its compact form into another.
#include <iostream>

#include "tools/level_pack/level_pack.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: levelpack LEVELS_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    std::string error;
    if (!levelpack::PackFolder(argv[1], argv[2], error)) {
        std::cerr << "levelpack: " << error << "\n";
        return 1;
    }
    return 0;
}
