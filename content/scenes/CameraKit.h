#pragma once

#include "content/Content.h"

namespace Content::Scenes {

/// The camera kit's demonstration scenes: a harbour plaza with benches, lamps, trees, containers and a shop stand,
/// the placeholder character, the camera rig with every kit mode and preset, the kit touch layer, the demo menu and
/// the help window. Each scene starts in another mode:
/// "CameraKit" (third person), "CameraKitOrbit", "CameraKitRPG", "CameraKitRTS", "CameraKitLookAt",
/// "CameraKitShop", "CameraKitDebug" and "CameraKitEmpty". "CameraKitPlayers" adds three more characters and a menu
/// that hands the camera from one to another; "CameraKitMain" has the first, smaller menu; "CameraKitZombies" is the
/// zombie sample, in the role-playing view.
void RegisterCameraKit();

/// Where the shop stand's item sits, in the world.
inline constexpr Vec3 ShowcasePosition{8, 1.1f, 6};

}  // namespace Content::Scenes
