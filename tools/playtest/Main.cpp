#include <cstdio>
#include <string>

#include "tools/playtest/Gallery.h"

// playtest gallery FOLDER [PREFIX]: draws the registered pictures of content into FOLDER.
int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "gallery" && argc > 2) {
        return Playtest::MakeGallery(argv[2], argc > 3 ? argv[3] : "") > 0 ? 0 : 1;
    }
    std::fprintf(stderr, "usage: playtest gallery FOLDER [PREFIX]\n");
    return 2;
}
