/*
 * Runs one camera mode at a time and smooths the camera from its old pose to the new mode's pose
 * after a switch. SetMode stores the camera's pose and raises the transition flag. After each
 * frame the mode writes its wanted pose into the camera, Interpolate takes that as the goal and
 * overwrites it with the smoothed pose, and the effects come last. That order matters, as the
 * camera itself carries the goal from one step to the next.
 */
#include "game/camera/CameraManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/modes/CameraMode.h"
#include "game/camera/modes/ModeNeighbours.h"
#include "game/core/camera/Math.h"
#include "game/monetisation/ads/AdVisibilityManager.h"

namespace Game {

namespace {

constexpr float StartModeAdDistance = 90;  ///< Metres at which in-world adverts still show, in the start mode.
constexpr float OtherModeAdDistance = 150;

// Compared with a squared length, so it allows a gap of about 0.03 m.
constexpr float SettledSquaredDistance = 0.001f;
constexpr float SettledDegrees = 0.001f;
constexpr float SettledFieldOfView = 0.001f;
constexpr float FieldOfViewSmoothing = 0.05f;  ///< Seconds, whatever the speed of the blend.

bool RotationsAgree(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding from pushing acos out of its domain, which would give NaN.
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return dot > 0.999999f || Degrees(2 * std::acos(dot)) < SettledDegrees;
}

/// The turn from `current` to `goal` in degrees, the short way round: (-180, 180].
float ShortTurn(float current, float goal) {
    // From 350 to 10, Repeat(-340, 360) gives 20, a turn of +20. From 10 to 350 it gives 340,
    // which becomes -20.
    const float turn = Repeat(goal - current, 360);
    return turn > 180 ? turn - 360 : turn;
}

}  // namespace

CameraManager::CameraTransform CameraManager::CameraTransform::From(const Camera& camera) {
    const Transform& pose = camera.GetTransform();
    return {.pos = pose.Position(), .rot = pose.Rotation(), .fov = camera.FieldOfView};
}

bool CameraManager::CameraTransform::Interpolate(Camera& camera, float speed, float timeMax) {
    const float dt = Time::Delta();
    // A paused frame neither moves nor counts: the blend goes on where it stopped once time runs again.
    if (dt <= 0) return true;
    Transform& pose = camera.GetTransform();
    // The smoothing time shrinks as the blend ages. With a speed of 0.5 and a limit of 1 second,
    // it is 0.375 after a quarter of a second and 0 from one second on, so the blend catches up
    // even with a goal that keeps moving.
    const float smoothing = speedRatio * speed;
    pos = SmoothDamp(pos, pose.Position(), posVel, smoothing, dt);

    const Vec3 current = ToEuler(rot), goal = ToEuler(pose.Rotation());
    Vec3 angles;
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis aims at its current angle plus the short turn, not at the raw goal. Going from
        // 350 to 10 aims at 370, where the raw goal would swing the camera back through 340
        // degrees.
        angles[axis] = SmoothDamp(current[axis], current[axis] + ShortTurn(current[axis], goal[axis]), rotVel[axis],
                                  smoothing, dt);
    }
    // If the smoothing yields NaN, the last rotation stays for this step, so the NaN does not
    // reach the camera.
    if (!glm::any(glm::isnan(angles))) rot = FromEuler(angles);
    Math::CorrectRotationUp(rot);
    fov = SmoothDamp(fov, camera.FieldOfView, fovVel, FieldOfViewSmoothing, dt);

    // Must be tested before SetPose and the field of view assignment below, which replace the goal
    // with the smoothed values. After them the comparison would hold at once and end the blend.
    const bool settled = LengthSquared(pose.Position() - pos) < SettledSquaredDistance &&
                         RotationsAgree(pose.Rotation(), rot) &&
                         std::abs(camera.FieldOfView - fov) < SettledFieldOfView;
    timeout += dt;
    speedRatio = 1 - std::min(1.0f, std::max(0.0f, timeout / timeMax));
    pose.SetPose(pos, rot);
    camera.FieldOfView = fov;
    return !settled;
}

Ref<CameraManager> CameraManager::Instance() {
    if (!instance) instance = FindInScene<CameraManager>();
    return instance;
}

// The order counts. The target must exist before SetMode hands it on, and RegisterModes must run
// before SetMode because it switches off the object of each mode it finds, the start mode
// included. With currMode cleared, the start mode takes over without a blend.
void CameraManager::OnCreate() {
    if (!CameraTarget) {
        Log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget = SceneObject::Create("DummyTarget").GetTransform();
    }
    instance = this;
    cameraModes.clear();
    currMode = nullptr;
    GetRenderCamera();
    RegisterModes();
    SetMode(ActivateModeOnStart, false);
    AdVisibilityManager::Instance().SetDistanceFactorAdObject(StartModeAdDistance);
}

void CameraManager::RegisterModes() {
    // Without a parent there are no siblings to search, so the manager's own object is the one
    // candidate.
    std::vector<Transform*> candidates{&GetTransform()};
    if (const Ref<Transform> parent = GetTransform().Parent()) candidates = parent->Children();
    for (Transform* child : candidates) {
        const Ref<CameraMode> mode = child->Find<CameraMode>();
        if (!mode) continue;
        if (cameraModes.contains(mode->Type())) {
            throw std::logic_error(
                fmt::format("A second camera mode of type {} on {}", NameOf(mode->Type()), mode->Name()));
        }
        cameraModes[mode->Type()] = mode;
        mode->GetObject().SetActive(false);
    }
}

Camera* CameraManager::GetRenderCamera() {
    if (!RenderCamera) RenderCamera = Find<Camera>();
    if (!RenderCamera) RenderCamera = Camera::Main();
    return RenderCamera.Get();
}

// Asking for the current mode again starts no blend and leaves FastTranslation alone; just the
// advert distance is set again. When no mode is current, no new pose is stored. A blend left
// pending by a switch to none therefore starts from the pose stored at that switch once a mode is
// set again.
Ref<CameraManager::CameraMode> CameraManager::SetMode(Ref<CameraMode> mode, bool fastTranslation) {
    if (mode != currMode) {
        FastTranslation = fastTranslation;
        if (currMode) {
            currMode->OnDeactivate();
            currMode->GetObject().SetActive(false);
            // Taken before the new mode can move the camera. The fresh CameraTransform also zeroes
            // the velocities and the timer, so a switch in mid-blend starts a full new blend from
            // where the camera is.
            if (Camera* camera = GetRenderCamera()) oldModeTransform = CameraTransform::From(*camera);
            transition = true;
        }
        currMode = mode;
        if (mode) {
            mode->SetCameraTarget(CameraTarget);
            mode->Init();
            mode->GetObject().SetActive(true);
            mode->OnActivate();
            mode->Reset();
        }
    }
    SetAdDistanceFactor(mode);
    return currMode;
}

Ref<CameraManager::CameraMode> CameraManager::SetMode(Character::Modes::Type type, bool fastTranslation) {
    // An unregistered type throws here, before the current mode is touched.
    return SetMode(GetCameraModeByType(type), fastTranslation);
}

CameraManager::CameraMode& CameraManager::GetCameraModeByType(Character::Modes::Type type) const {
    const Ref<CameraMode>* mode = cameraModes.Find(type);
    if (!mode || !*mode) {
        throw std::out_of_range("Camera Manager not contains moode for '" + NameOf(type) + "' mode type.");
    }
    return **mode;
}

void CameraManager::ResetCameraMode() {
    SetMode(ActivateModeOnStart, false);
    AdVisibilityManager::Instance().SetDistanceFactorAdObject(StartModeAdDistance);
}

void CameraManager::SetAdDistanceFactor(const Ref<CameraMode>& mode) const {
    AdVisibilityManager::Instance().SetDistanceFactorAdObject(mode == ActivateModeOnStart ? StartModeAdDistance
                                                                                          : OtherModeAdDistance);
}

void CameraManager::SetCameraTarget(Ref<Transform> target) {
    CameraTarget = target;
    // The member is assigned first because this moves from the parameter. Modes that become
    // current later get their target from the member.
    if (currMode) currMode->SetCameraTarget(std::move(target));
}

void CameraManager::SetCameraStatus(bool on) {
    if (Camera* camera = GetRenderCamera()) camera->GetObject().SetActive(on);
}

void CameraManager::SetDefaultConfiguration(Character::Modes::Type type, std::string name) {
    cameraModes.at(type)->DefaultConfiguration = std::move(name);
}

bool CameraManager::IsInCameraFrustrum(Vec3 point) {
    const Camera* camera = GetRenderCamera();
    return camera && camera->Sees(Bounds::Around(point, PointBounds));
}

Routine CameraManager::ManualUpdate() {
    for (;;) {
        if (currMode) currMode->FixedStepUpdate();
        co_await RealSeconds(Time::PhysicsStep / 5);
    }
}

void CameraManager::OnFrame() {
    if (!currMode) return;
    // The hub goes first so that the mode's update works with this frame's input.
    Character::Modes::Neighbours::UpdateInputHub();
    currMode->GameUpdate();
}

void CameraManager::OnPhysicsStep() {
    if (currMode) currMode->FixedStepUpdate();
}

void CameraManager::OnAfterFrame() {
    if (!currMode) return;
    // While paused the mode writes no pose and Interpolate returns true without a change, so a
    // blend under way is held, not finished.
    if (Time::Delta() > 0) currMode->PostUpdate();
    Camera* camera = GetRenderCamera();
    if (transition && camera) {
        transition = oldModeTransform.Interpolate(*camera, TransitionSpeed(), TransitionTimeMax());
        // The flag is already down when the callbacks run, so a callback that calls SetMode can
        // raise it again for a new blend.
        if (!transition) finishedCallbak.Raise();
    }
    if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->PostUpdate();
}

}  // namespace Game
