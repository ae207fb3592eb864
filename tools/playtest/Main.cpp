#include <cstdio>
#include <string>

#include "tools/playtest/Gallery.h"

// playtest gallery FOLDER [PREFIX]: draws the pictures of the scenes, then the registered pictures of content whose
// names start with PREFIX, into FOLDER.
int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command != "gallery" || argc < 3) {
        std::fprintf(stderr, "usage: playtest gallery FOLDER [PREFIX]\n");
        return 2;
    }
    const std::string prefix = argc > 3 ? argv[3] : "";
    const int drawn = prefix.empty() ? Playtest::DrawGallery(argv[2]) : 0;
    return drawn + Playtest::MakeGallery(argv[2], prefix) > 0 ? 0 : 1;
}
