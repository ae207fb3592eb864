/*
 * Supplies what the camera modes share: lookup of the target, render camera, occlusion service and
 * parameter set, plus head height, zoom easing and obstacle-aware distance. Init has to run before
 * a mode is used, since it refreshes the camera and service lookups and seeds cameraTarget and
 * targetDistance. GameUpdate then updates the parameter set and applies its projection, while
 * FollowPastObstacles only eases distances and leaves placing the camera to the derived mode.
 * Lookups are kept and repeated only while empty.
 */
#include "game/camera/modes/CameraMode.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/camera/CameraManager.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/modes/ModeNeighbours.h"
#include "game/core/camera/Interpolation.h"

namespace Game::Character::Modes {

namespace {

constexpr float CrouchHeadHeight = 1.2f;      ///< Metres above the target's origin.
constexpr float MarkerFullSizeDistance = 70;  ///< Metres from the camera at which the marker has its full size.

}  // namespace

void CameraMode::Init() {
    // Cleared so that the lookups below search again instead of keeping a camera or service from
    // an earlier Init.
    renderCamera = nullptr;
    collision = nullptr;
    RenderCamera();
    Neighbours::FindInputHub();
    if (!TargetExists()) {
        if (const Ref<CameraManager> manager = CameraManager::Instance()) Target = manager->CameraTarget;
    }
    if (TargetExists()) {
        cameraTarget = Target->Position();
        if (Camera* camera = RenderCamera()) targetDistance = Distance(camera->GetTransform().Position(), cameraTarget);
    }
    Collision();
}

Config::Config* CameraMode::Configuration() {
    if (!config) config = Find<Config::Config>();
    // Tested on each call, so a set that was found but not yet loaded is loaded before a caller
    // reads from it.
    if (config && !config->IsLoaded()) config->LoadDefault();
    return config.Get();
}

float CameraMode::Parameter(const char* key) {
    Config::Config* set = Configuration();
    if (!set) throw std::logic_error(fmt::format("The camera mode {} has no parameter set", Name()));
    return set->GetFloat(key);
}

CameraCollision* CameraMode::Collision() {
    if (!collision) collision = CameraCollision::Instance();
    return collision.Get();
}

Camera* CameraMode::RenderCamera() {
    if (!renderCamera) {
        if (const Ref<CameraManager> manager = CameraManager::Instance()) renderCamera = manager->GetRenderCamera();
    }
    return renderCamera.Get();
}

void CameraMode::SetCameraConfigMode(const std::string& name) {
    if (Config::Config* set = Configuration()) set->SetCameraMode(name);
}

void CameraMode::GameUpdate() {
    if (World::Get<InputSystem>().KeyWentDown(Key::O)) EnableOrthoCamera(!IsOrthoCamera());
    UpdateTargetDummy();
    Config::Config* set = Configuration();
    if (!set) return;
    set->EnableLiveGUI(EnableLiveGUI);
    set->Update();
    // Every set but the occlusion service's has the key, so the camera keeps to what the config mode says.
    if (set->IsBool("Orthographic")) EnableOrthoCamera(set->GetBool("Orthographic"));
}

void CameraMode::EnableOrthoCamera(bool on) {
    Camera* camera = RenderCamera();
    // GameUpdate can call this every frame; leaving when nothing changes keeps OrthographicSize
    // from being rewritten each time.
    if (!camera || camera->Orthographic == on) return;
    camera->Orthographic = on;
    // Half the distance becomes the view size: a camera 10 metres from the look point gets 5.
    if (on) camera->OrthographicSize = Distance(camera->GetTransform().Position(), cameraTarget) / 2;
}

bool CameraMode::IsOrthoCamera() {
    Camera* camera = RenderCamera();
    return camera && camera->Orthographic;
}

void CameraMode::EnableCollision(bool on) {
    if (CameraCollision* service = Collision()) service->Enabled = on;
}

Vec3 CameraMode::GetTargetHeadPos() {
    // With the target gone, the last known look point stands in for its origin.
    const Vec3 base = TargetExists() ? Target->Position() : cameraTarget;
    float height = CameraCollision::DefaultHeadOffset;
    if (CameraCollision* service = Collision()) height = service->GetHeadOffset();
    // Read last, so crouching replaces the service's head offset outright.
    if (Neighbours::ReadButton(InputType::Crouch).value_or(false)) height = CrouchHeadHeight;
    return base + Axis::Up * height;
}

float CameraMode::GetZoomFactor() {
    Camera* camera = RenderCamera();
    if (!camera) return 0;
    const float zoom =
        camera->Orthographic ? camera->OrthographicSize : Distance(camera->GetTransform().Position(), cameraTarget);
    // Beyond 1 the logarithm flattens the growth: 10 gives about 3.0 and 100 about 17.8. At 1 both
    // branches give 1, and smaller values bypass the division because log(zoom) + 1 reaches zero
    // near 0.37.
    return zoom > 1 ? zoom / (std::log(zoom) + 1) : zoom;
}

void CameraMode::CreateTargetDummy() {
    SceneObject& marker = GetObject().AddChild("TargetDummy");
    marker.Add<MeshRenderer>(Mesh::Box(Vec3(0.25f)), Material::Make(Colors::Magenta, "TargetDummy"));
    marker.GetTransform().SetPosition(cameraTarget);
    marker.SetActive(ShowTargetDummy);
    targetDummy = marker;
}

void CameraMode::UpdateTargetDummy() {
    if (!targetDummy) return;
    targetDummy->SetActive(ShowTargetDummy);
    Transform& marker = targetDummy->GetTransform();
    if (Camera* camera = RenderCamera()) {
        // Scaling with distance keeps the marker's apparent size steady in perspective up to 70
        // metres: at 35 its scale is 0.5. The distance is to the marker's previous position, as it
        // is moved afterwards.
        const float distance = Distance(camera->GetTransform().Position(), marker.Position());
        marker.SetLocalScale(Vec3(std::min(distance, MarkerFullSizeDistance) / MarkerFullSizeDistance));
    }
    marker.SetPosition(cameraTarget);
}

void CameraMode::FollowPastObstacles(ObstacleFollow& obstacles, Vec3 offsetPoint, Vec3 head, float wanted) {
    CameraCollision* service = Collision();
    const Camera* camera = RenderCamera();
    if (service && camera) {
        service->ProcessCollision(offsetPoint, head, camera->GetTransform().Forward(), wanted, obstacles.TargetShare,
                                  obstacles.Distance);
    } else {
        obstacles.TargetShare = 1;
        obstacles.Distance = wanted;
    }
    // The look point may not keep a larger share than the distance does: with 4 metres wanted and
    // 1 allowed, the share is capped at 0.25. The test on wanted avoids dividing by zero.
    if (wanted > 0 && obstacles.TargetShare > obstacles.Distance / wanted)
        obstacles.TargetShare = obstacles.Distance / wanted;
    const bool closingIn = targetDistance > obstacles.Distance;
    const float speed = !service ? 1 : closingIn ? service->GetClipSpeed() : service->GetReturnSpeed();
    targetDistance = Interpolation::Lerp(targetDistance, obstacles.Distance, speed);
    const bool squeezing = obstacles.EasedTargetShare > obstacles.TargetShare;
    const float smoothing = !service ? 0 : squeezing ? service->GetTargetClipSpeed() : service->GetReturnTargetSpeed();
    // ShareVelocity carries over between calls, so a caller must keep the same ObstacleFollow from
    // step to step for the easing to run smoothly.
    obstacles.EasedTargetShare = SmoothDamp(obstacles.EasedTargetShare, obstacles.TargetShare, obstacles.ShareVelocity,
                                            smoothing, Time::Delta());
}

}  // namespace Game::Character::Modes
