#include "content/camera/CameraRig.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/CarConfig.h"
#include "game/camera/config/CollisionConfig.h"
#include "game/camera/config/ThirdPersonConfig.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/FireKick.h"
#include "game/camera/effects/Gestures.h"
#include "game/camera/effects/Shakes.h"
#include "game/camera/effects/SpringEffects.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/presets/ThirdPersonInput.h"
#include "game/camera/modes/ThirdPersonCameraMode.h"
#include "game/camera/modes/VehicleCameraMode.h"

namespace Content::Camera {

namespace {

using Game::Character::Modes::ThirdPersonCameraMode;
using Game::Character::Modes::ThirdPersonCameraModeBIG;

Engine::Camera& MainCamera(SceneObject& rig) {
    SceneObject& holder = rig.AddChild(CameraName);
    holder.SetTag("MainCamera");
    Engine::Camera& camera = holder.Add<Engine::Camera>();
    camera.NearClip = 0.3f;
    camera.FarClip = 1000;
    holder.Add<AudioListener>();
    return camera;
}

template <class Mode, class Set>
Mode& AddMode(SceneObject& rig, std::string name) {
    SceneObject& holder = rig.AddChild(std::move(name));
    holder.Add<Set>();
    return holder.Add<Mode>();
}

void Occlusion(SceneObject& rig) {
    SceneObject& holder = rig.AddChild("CameraCollision");
    holder.Add<Game::Character::Config::CollisionConfig>();
    holder.Add<Game::CameraCollision>();
}

/// Springs that ring down within the effect's second; a landing dips the view by a few tens of centimetres.
void Effects(SceneObject& rig) {
    SceneObject& holder = rig.AddChild("CameraEffects");
    holder.Add<Game::EffectManager>();
    Game::Fall& fall = holder.Add<Game::Fall>();
    fall.Mass = 1;
    fall.Strength = 80;
    fall.Damping = 10;
    fall.Force = 2;
    fall.ForceFrames = 3;
    Game::Stomp& stomp = holder.Add<Game::Stomp>();
    stomp.Mass = 1;
    stomp.Distance = 0.25f;
    stomp.Strength = 120;
    stomp.Damping = 8;
    Game::ExplosionCFX& explosion = holder.Add<Game::ExplosionCFX>();
    explosion.Mass = 1;
    explosion.Distance = 0.4f;
    explosion.Strength = 100;
    explosion.Damping = 6;
    explosion.Size = 1.5f;
    explosion.Speed = 12;
    Game::SprintShake& sprint = holder.Add<Game::SprintShake>();
    sprint.Loop = true;  // It runs from the start of a sprint to its end.
    sprint.Size = 0.35f;
    sprint.Speed = 8;
    sprint.FadeIn = 0.25f;
    sprint.FadeOut = 0.25f;
    Game::Earthquake& quake = holder.Add<Game::Earthquake>();
    quake.Size = 2;
    quake.Speed = 15;
    quake.Length = 4;
    quake.FadeIn = 1;
    quake.FadeOut = 1.5f;
    Game::FireKick& kick = holder.Add<Game::FireKick>();
    kick.Length = 0.4f;
    kick.KickTime = 0.08f;
    kick.FadeIn = 0;
    kick.FadeOut = 0;
    for (Game::Gesture* gesture :
         std::initializer_list<Game::Gesture*>{&holder.Add<Game::Yes>(), &holder.Add<Game::No>()}) {
        gesture->Angle = 6;
        gesture->Speed = 12;
        gesture->Length = 1.2f;
    }
}

void InputHub(SceneObject& rig) {
    SceneObject& holder = rig.AddChild("CameraInput");
    holder.Add<Game::ThirdPersonInput>();
    holder.Add<Game::InputManager>().InputPreset = Game::InputPreset::ThirdPerson;
}

}  // namespace

SceneObject& MakeCameraRig(Ref<Transform> target) {
    SceneObject& rig = SceneObject::Create(RigName);
    Engine::Camera& camera = MainCamera(rig);
    InputHub(rig);
    Occlusion(rig);
    Effects(rig);
    auto& onFoot = AddMode<ThirdPersonCameraMode, Game::Character::Config::ThirdPersonConfig>(rig, "ThirdPerson");
    AddMode<ThirdPersonCameraModeBIG, Game::Character::Config::ThirdPersonConfigBIG>(rig, "ThirdPersonBig");
    AddMode<Game::GlobalComponent::VehicleCameraMode, Game::Character::Config::CarConfig>(rig, "Vehicle");
    // Last, so that the modes it registers are in place, and started only once it knows them.
    SceneObject& holder = rig.AddChild("CameraManager");
    holder.SetActive(false);
    auto& manager = holder.Add<Game::CameraManager>();
    manager.RenderCamera = camera;
    manager.ActivateModeOnStart = onFoot;
    manager.CameraTarget = target;
    holder.SetActive(true);
    return rig;
}

}  // namespace Content::Camera
