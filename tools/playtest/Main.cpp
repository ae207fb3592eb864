#include <cstdio>
#include <string_view>

#include "tools/playtest/Gallery.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: playtest gallery FOLDER\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "gallery") return Usage();
    return Playtest::DrawGallery(argv[2]) > 0 ? 0 : 1;
}
