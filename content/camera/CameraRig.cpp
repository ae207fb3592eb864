/*
 * Builds the camera rig as a tree of child objects under one root, where lens, input, occlusion,
 * effects, modes and manager sit on children of their own. Both public functions go through the
 * same builder, and a flag adds the extra modes and input presets. Order matters: the extra
 * presets look up the input child by name, so it must exist by then, and the manager comes last,
 * on an inactive object that is switched on once its references are set.
 */
#include "content/camera/CameraRig.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/camera/CameraManager.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/CarConfig.h"
#include "game/camera/config/CollisionConfig.h"
#include "game/camera/config/FlyConfig.h"
#include "game/camera/config/ModeConfigs.h"
#include "game/camera/config/ThirdPersonConfig.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/FireKick.h"
#include "game/camera/effects/Gestures.h"
#include "game/camera/effects/Shakes.h"
#include "game/camera/effects/SpringEffects.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/presets/CustomInput.h"
#include "game/camera/input/presets/FPSInput.h"
#include "game/camera/input/presets/OrbitInput.h"
#include "game/camera/input/presets/RPGInput.h"
#include "game/camera/input/presets/RTSInput.h"
#include "game/camera/input/presets/ThirdPersonInput.h"
#include "game/camera/modes/DeadCameraMode.h"
#include "game/camera/modes/DebugCameraMode.h"
#include "game/camera/modes/EmptyCameraMode.h"
#include "game/camera/modes/FPSCameraMode.h"
#include "game/camera/modes/FlyCameraMode.h"
#include "game/camera/modes/LookAtCameraMode.h"
#include "game/camera/modes/OrbitCameraMode.h"
#include "game/camera/modes/RPGCameraMode.h"
#include "game/camera/modes/RTSCameraMode.h"
#include "game/camera/modes/ShopCameraMode.h"
#include "game/camera/modes/ThirdPersonCameraMode.h"
#include "game/camera/modes/VehicleCameraMode.h"
#include "game/weapons/effects/SpeedEffect.h"

namespace Content::Camera {

namespace {

using Game::Character::Modes::ThirdPersonCameraMode;
using Game::Character::Modes::ThirdPersonCameraModeBIG;

/// Faint white streaks on a ring round the view axis. Resting close to the lens they lie outside the view; at
/// speed they slide out ahead and enter it at the edges.
void SpeedLines(SceneObject& camera) {
    constexpr int Count = 24;
    constexpr float Radius = 6;
    constexpr float Length = 3;
    SceneObject& tunnel = camera.AddChild("SpeedLines");
    auto& effect = tunnel.Add<Game::Weapons::SpeedEffect>();
    // The depth comes from the effect component rather than a number repeated here, so the
    // tunnel's starting place follows any change to the effect's range.
    tunnel.GetTransform().SetLocalPosition({0, 0, effect.minZPos});
    for (int i = 0; i < Count; ++i) {
        // The extra fraction breaks up the even spacing: streak 1 sits at 1.37 steps of 15
        // degrees, about 20.6, and streak 3 is back at exactly 45.
        const float angle = 2 * Pi * (static_cast<float>(i) + 0.37f * static_cast<float>(i % 3)) / Count;
        // The radius cycles through 6, 6.72, 7.44 and 8.16, so that the streaks don't form one
        // clean circle.
        const float radius = Radius * (1 + 0.12f * static_cast<float>(i % 4));
        SceneObject& streak = tunnel.AddChild("Streak");
        streak.GetTransform().SetLocalPosition(
            {std::cos(angle) * radius, std::sin(angle) * radius, effect.lineLocalZPos});
        LineRenderer& line = streak.Add<LineRenderer>();
        // The two points are relative to the streak, so a line moves with its tunnel and the
        // camera without being rewritten.
        line.UseWorldSpace = false;
        line.Positions = {Vec3(0, 0, 0), Vec3(0, 0, Length * (1 + 0.3f * static_cast<float>(i % 2)))};
        // The line narrows and its alpha falls to zero at the far end, so a streak fades out ahead
        // instead of stopping at a hard edge.
        line.StartWidth = 0.035f;
        line.EndWidth = 0.005f;
        line.StartColor = Color(1, 1, 1, 0.55f);
        line.EndColor = Color(1, 1, 1, 0);
        effect.lines.emplace_back(streak.GetTransform());
    }
}

Engine::Camera& MainCamera(SceneObject& rig) {
    SceneObject& holder = rig.AddChild(CameraName);
    holder.SetTag("MainCamera");
    Engine::Camera& camera = holder.Add<Engine::Camera>();
    camera.NearClip = 0.3f;
    camera.FarClip = 1000;
    holder.Add<AudioListener>();
    SpeedLines(holder);
    return camera;
}

// Puts a parameter set and its mode on one child object, the set first, so that it is already
// there when the mode is added. The mode is returned for a caller that has to refer to it later.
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
    // Both gestures are added inside the braces, which are evaluated left to right, and then share
    // one tuning through their base type.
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
    // The enum value selects the preset whose component was added to this same object on the line
    // before.
    holder.Add<Game::InputManager>().InputPreset = Game::InputPreset::ThirdPerson;
}

void KitModes(SceneObject& rig) {
    using namespace Game::Character::Modes;
    using namespace Game::Character::Config;
    AddMode<LookAtCameraMode, LookAtConfig>(rig, "LookAt");
    AddMode<DebugCameraMode, DebugConfig>(rig, "Debug");
    AddMode<EmptyCameraMode, EmptyConfig>(rig, "Empty");
    AddMode<OrbitCameraMode, OrbitConfig>(rig, "Orbit");
    AddMode<RPGCameraMode, RPGConfig>(rig, "RPG");
    AddMode<RTSCameraMode, RTSConfig>(rig, "RTS");
    // The shop mode comes without a parameter set, so it can't go through AddMode.
    rig.AddChild("Shop").Add<ShopCameraMode>();
}

void KitPresets(SceneObject& rig) {
    // The child is found by the name InputHub gave it and used without a null check, so InputHub
    // has to run first and the two strings have to stay equal.
    SceneObject& hub = rig.GetTransform().FindChild("CameraInput")->GetObject();
    hub.Add<Game::OrbitInput>();
    hub.Add<Game::RPGInput>();
    hub.Add<Game::RTSInput>();
    hub.Add<Game::FPSInput>();
    hub.Add<Game::CustomInput>();
}

SceneObject& Rig(Ref<Transform> target, bool kit) {
    SceneObject& rig = SceneObject::Create(RigName);
    Engine::Camera& camera = MainCamera(rig);
    InputHub(rig);
    if (kit) KitPresets(rig);
    Occlusion(rig);
    Effects(rig);
    if (kit) KitModes(rig);
    // Only this mode's reference is kept, because the manager below needs it as the mode to start
    // in.
    auto& onFoot = AddMode<ThirdPersonCameraMode, Game::Character::Config::ThirdPersonConfig>(rig, "ThirdPerson");
    AddMode<ThirdPersonCameraModeBIG, Game::Character::Config::ThirdPersonConfigBIG>(rig, "ThirdPersonBig");
    AddMode<Game::GlobalComponent::VehicleCameraMode, Game::Character::Config::CarConfig>(rig, "Vehicle");
    AddMode<Game::Character::Modes::DeadCameraMode, Game::Character::Config::DeadConfig>(rig, "Dead");
    AddMode<Game::Character::Modes::FPSCameraMode, Game::Character::Config::FPSConfig>(rig, "FPS");
    AddMode<Game::GlobalComponent::FlyCameraMode, Game::Character::Config::FlyConfig>(rig, "Fly");
    // Last, so that the modes it registers are in place, and started only once it knows them.
    SceneObject& holder = rig.AddChild("CameraManager");
    // Switching the holder off before the component is added leaves room for the three assignments
    // that follow; switching it on again is what lets the manager start with camera, first mode
    // and target in place.
    holder.SetActive(false);
    auto& manager = holder.Add<Game::CameraManager>();
    manager.RenderCamera = camera;
    manager.ActivateModeOnStart = onFoot;
    manager.CameraTarget = target;
    holder.SetActive(true);
    return rig;
}

}  // namespace

// Leaves the input object with the third-person preset alone, and the rig with the six modes Rig
// adds itself.
SceneObject& MakeCameraRig(Ref<Transform> target) {
    return Rig(std::move(target), false);
}

// Brings five more input presets and seven more modes to the same rig.
SceneObject& MakeKitCameraRig(Ref<Transform> target) {
    return Rig(std::move(target), true);
}

}  // namespace Content::Camera
