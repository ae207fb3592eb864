#pragma once

#include <string_view>

#include "game/Game.h"
#include "game/camera/input/InputType.h"
#include "game/camera/modes/ModesType.h"

namespace Game::Character::Modes {
class CameraMode;
}

// What the characters ask of the camera rig and of the on-screen controls. Every request goes through here, so that
// the bodies and the player name each one once.
namespace Game::CameraLink {

/// The camera follows this transform.
void SetCameraTarget(Transform& target);
/// The camera turns to the dead mode, with the normal transition.
void SetDeadMode();
/// The camera turns to the flying mode, with the fast transition or the normal one.
void SetFlyMode(bool fast);
/// The current camera mode blends to the parameter set of this config mode.
void SetConfigMode(std::string_view configMode);
/// The current mode starts afresh behind its target.
void ResetCameraMode();
/// The start mode takes the default config mode and becomes current again.
void ResetToStartMode();
/// The start mode becomes the registered mode of this kind when it is of another.
void UseStartMode(Character::Modes::Type type);
/// The camera manager's start mode, or none without a camera manager.
Ref<Character::Modes::CameraMode> StartMode();
/// Makes this the start mode again.
void SetStartMode(const Ref<Character::Modes::CameraMode>& mode);
/// The occlusion handler takes this collision config.
void SetCollisionConfig(std::string_view name);
/// The camera's transform, or none when there is no camera.
Ref<Transform> CameraTransform();

/// The shake of a landing at this speed.
void PlayFall(float impactVelocity);
void StartSprintShake();
void StopSprintShake();

/// A button slot of the input hub, false when it was not written this frame.
bool ReadButton(InputType slot);
/// A 2D slot of the input hub, zero when it was not written this frame.
Vec2 ReadStick(InputType slot);

/// The character controls panel shows this sub-panel.
void SetCharacterSubPanel(int subPanel);

}  // namespace Game::CameraLink
