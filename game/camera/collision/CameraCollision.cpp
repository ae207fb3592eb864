/*
 * Answers how far the camera may stand behind its look point and sets the near clip plane to suit.
 * ProcessCollision first finds how far the look point can lie from the head, then runs the
 * configured algorithm back from that pivot, and passes the resulting distance to the clip plane
 * switch. The algorithms and the getters share one config component, which is found or added on
 * demand. ProcessCollision and GetCollisionAlgorithm also build the algorithms if OnCreate has not
 * done so yet.
 */
#include "game/camera/collision/CameraCollision.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/collision/ViewCollision.h"
#include "game/camera/config/CollisionConfig.h"

namespace Game {

// The constructors and the destructor are defined here because the header just forward-declares
// the algorithm classes, and unique_ptr needs the complete types to delete them.
CameraCollision::CameraCollision() = default;

// The algorithms belong to one life of the service and are made when it is created.
CameraCollision::CameraCollision(const CameraCollision& original) : Component(original), Enabled(original.Enabled) {}

CameraCollision::~CameraCollision() = default;

Ref<CameraCollision> CameraCollision::Instance() {
    if (!instance) instance = FindInScene<CameraCollision>();
    return instance;
}

void CameraCollision::OnCreate() {
    instance = this;
    Enabled = true;
    MakeAlgorithms();
}

void CameraCollision::MakeAlgorithms() {
    // Called for its effect: it fills the config member, which the constructors below receive.
    Configuration();
    targetCollision = std::make_unique<TargetCollision>(config);
    simpleCollision = std::make_unique<SimpleCollision>(config);
    volumetricCollision = std::make_unique<VolumetricCollision>(config);
    sphericalCollision = std::make_unique<SphericalCollision>(config);
}

Character::Config::Config& CameraCollision::Configuration() {
    if (!config) config = Find<Character::Config::Config>();
    if (!config) {
        // A service placed without its set still works, on the defaults.
        config = GetObject().Add<Character::Config::CollisionConfig>();
    }
    // Loads the default just when nothing is loaded, so a camera mode chosen earlier through
    // SetCollisionConfig is not replaced.
    if (!config->IsLoaded()) config->LoadDefault();
    return *config;
}

Camera* CameraCollision::RenderCamera() {
    // A failed lookup is not remembered as final; the next call tries again, so the manager may
    // appear later.
    if (!renderCamera) {
        if (const Ref<CameraManager> manager = CameraManager::Instance()) renderCamera = manager->GetRenderCamera();
    }
    return renderCamera.Get();
}

void CameraCollision::ProcessCollision(Vec3 lookAt, Vec3 head, Vec3 forward, float distance, float& lookAtFraction,
                                       float& allowedDistance) {
    if (!simpleCollision) MakeAlgorithms();
    if (Enabled) {
        lookAtFraction = targetCollision->CalculateTarget(head, lookAt);
        // A fraction of 1 puts the pivot at the look point and 0 at the head. With the head at
        // height 1.6, the look point at 2.0 and a fraction of 0.25, the pivot is at 0.5 + 1.2 =
        // 1.7.
        const Vec3 pivot = lookAt * lookAtFraction + head * (1 - lookAtFraction);
        // The name is read on each call, so a change of config mode can switch the algorithm from
        // one call to the next.
        ViewCollision::Algorithm* algorithm = GetCollisionAlgorithm(Configuration().GetSelection("CollisionAlgorithm"));
        // A set that names no known algorithm gets the simple one rather than no camera at all.
        if (!algorithm) algorithm = simpleCollision.get();
        allowedDistance = algorithm->Process(pivot, forward, distance);
    } else {
        // With the service off, the look point and the full distance stand as asked, but the near
        // plane below still follows the distance.
        lookAtFraction = 1;
        allowedDistance = distance;
    }
    ControllCameraNearClipPlanes(allowedDistance);
}

ViewCollision::Algorithm* CameraCollision::GetCollisionAlgorithm(const std::string& name) {
    if (!simpleCollision) MakeAlgorithms();
    if (name == "Simple") return simpleCollision.get();
    if (name == "Spherical") return sphericalCollision.get();
    if (name == "Volumetric") return volumetricCollision.get();
    return nullptr;
}

void CameraCollision::SetCollisionConfig(const std::string& configMode) {
    Configuration().SetCameraMode(configMode);
}

float CameraCollision::GetRaycastTolerance() {
    return Configuration().GetFloat("RaycastTolerance");
}

float CameraCollision::GetClipSpeed() {
    return Configuration().GetFloat("ClipSpeed");
}

float CameraCollision::GetTargetClipSpeed() {
    return Configuration().GetFloat("TargetClipSpeed");
}

float CameraCollision::GetReturnSpeed() {
    return Configuration().GetFloat("ReturnSpeed");
}

float CameraCollision::GetReturnTargetSpeed() {
    return Configuration().GetFloat("ReturnTargetSpeed");
}

float CameraCollision::GetHeadOffset() {
    return Configuration().GetFloat("HeadOffset");
}

ViewCollision::CollisionClass CameraCollision::GetCollisionClass(const Collider& collider) {
    return ViewCollision::GetCollisionClass(collider, Configuration().GetString("IgnoreCollisionTag"),
                                            Configuration().GetString("TransparentCollisionTag"));
}

void CameraCollision::ReadNearClipPlane() {
    standartNeapClipPlane = Configuration().GetFloat("NearClipPlane");
    cameraNearClipPlanes = *standartNeapClipPlane;
    if (Camera* camera = RenderCamera()) camera->NearClip = cameraNearClipPlanes;
}

void CameraCollision::ControllCameraNearClipPlanes(float distance) {
    // The optional must hold a value before it is dereferenced below, and this covers a call that
    // comes before the first frame.
    if (!standartNeapClipPlane) ReadNearClipPlane();
    // At 1.5 m the near plane is 0.07; at exactly 2 m it is already the configured one, since the
    // comparison is strict.
    const float wanted = distance < DistanceToSwitchNearClipPlanes ? LowDistanceNearClipPlanes : *standartNeapClipPlane;
    // Exact float comparison works here because both sides are copies of the same two values, not
    // results of arithmetic. It spares the camera a write while the distance stays on one side of
    // the limit.
    if (wanted == cameraNearClipPlanes) return;
    cameraNearClipPlanes = wanted;
    if (Camera* camera = RenderCamera()) camera->NearClip = wanted;
}

}  // namespace Game
