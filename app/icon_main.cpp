// Writes the game's home-screen icons for the web page: woodshop_icon OUT_DIR.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/art/game_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    // The error_code overload reports an OS failure without throwing, so the saves below decide
    // the exit code.
    std::filesystem::create_directories(dir, error);
    for (int size : {192, 512}) {
        const std::string path = (dir / ("icon-" + std::to_string(size) + ".png")).string();
        // Stops at the first failed save; a 192 icon already written stays.
        if (!ws::MakeGameIcon(size).SavePng(path)) return 1;
    }
    return 0;
}
