#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/harness/Stage.h"

/// Named pictures of the game drawn off screen, for people to look at.
namespace Playtest {

struct GalleryPicture {
    std::string Name;
    /// Arranges the stage, which has just entered its scene, and points the camera.
    std::function<void(Harness::Stage&)> Arrange;
};

/// A set of pictures of one scene.
struct GallerySet {
    std::string Scene;
    std::vector<GalleryPicture> Pictures;
};

/// Each gallery file adds its sets as it is loaded.
bool AddToGallery(GallerySet set);

/// Draws every picture at 1280 x 720 into `folder` as "<name>.png"; returns the number written.
int DrawGallery(const std::filesystem::path& folder);

}  // namespace Playtest
