#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/harness/Stage.h"

namespace Engine {
class Camera;
}

/// Named pictures of the game drawn off screen, for people to look at.
namespace Playtest {

/// A picture made by a function that a gallery file registers for itself.
using PictureMaker = std::function<void(const std::filesystem::path& folder)>;

/// Registers a maker under a name; returns true, so that a file can register from a static initialiser.
bool AddToGallery(std::string name, PictureMaker maker);

/// Runs the makers whose names start with `prefix` (all for an empty one) into `folder`, and says how many ran.
int MakeGallery(const std::filesystem::path& folder, const std::string& prefix);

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

/// Draws every picture whose name starts with `prefix` at 1280 x 720 into `folder` as "<name>.png"; returns the
/// number written.
int DrawGallery(const std::filesystem::path& folder, const std::string& prefix = "");

/// The gallery's own camera at `position`, looking at `target`, with the sky behind what it sees: made by the first
/// call and moved by later ones. The scene's other cameras are switched off, so that only this one draws.
Engine::Camera& LookFrom(Engine::Vec3 position, Engine::Vec3 target, float fieldOfView);

}  // namespace Playtest
