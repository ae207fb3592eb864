#pragma once

#include "content/Content.h"

namespace Content::Camera {

/// The name of the rig's root, under which the camera layer keeps its singletons.
inline constexpr const char* RigName = "GameCamera";
inline constexpr const char* CameraName = "Main Camera";

/// The camera rig "GameCamera": the main camera with the listener, the camera manager starting in the on-foot mode,
/// both third-person modes with their parameter sets, the occlusion service, the effects with their springs, and the
/// input hub on the game's touch preset. It follows `target`, or a dummy until a target is handed over.
SceneObject& MakeCameraRig(Ref<Transform> target = nullptr);

/// The same rig with the camera kit's other modes beside the on-foot ones (look-at, shop, debug, empty, orbit and
/// both overhead views, each with its parameter set) and the kit's input presets on the input hub.
SceneObject& MakeKitCameraRig(Ref<Transform> target);

}  // namespace Content::Camera
