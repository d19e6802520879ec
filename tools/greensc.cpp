// greensc LOCATION_FOLDER OUT_FOLDER
// Compiles a location's hole sources (docs/hole-format.md) into its greens, course animation and
// occlusion mask in the art format. A fault names the file, the hole and the element, and leaves
// the art already in OUT_FOLDER as it was.

#include <chrono>
#include <cstdio>
#include <exception>

#include "greens/compile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: greensc LOCATION_FOLDER OUT_FOLDER\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    try {
        const std::vector<std::string> written = greens::compileLocation(argv[1], argv[2]);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("greensc: %s -> %s (%.0f ms)\n", argv[1], written.back().c_str(), ms);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "greensc: %s\n", e.what());
        return 1;
    }
}
