#pragma once

#include <string>

#include "content/Content.h"

namespace Game::Character::Events {
class CameraEvent;
}

namespace Content::Camera {

/// A box in the level inside which the camera's parameter `key` of the current config mode eases to `value` over
/// `seconds`, and back when the player leaves.
Game::Character::Events::CameraEvent& MakeCameraVolume(std::string name, const Bounds& box, std::string key,
                                                       float value, float seconds);

}  // namespace Content::Camera
