/*
 * Eases the camera towards the pose of a helper object, the finder, which is placed beside the
 * target. Init and SetCameraTarget both place it, so either may come first, and GameUpdate does
 * the easing.
 */
#include "game/camera/modes/ShopCameraMode.h"

#include "engine/render/Camera.h"

namespace Game::Character::Modes {

namespace {

constexpr float FinderSideX = -2;  ///< The finder's local x in the item's parent: set, not offset.

}  // namespace

void ShopCameraMode::Init() {
    CameraMode::Init();
    PositionFinderInit();
}

void ShopCameraMode::SetCameraTarget(Ref<Transform> target) {
    Target = std::move(target);
    PositionFinderInit();
}

void ShopCameraMode::PositionFinderInit() {
    if (!positionFinder) positionFinder = SceneObject::Create("Position Finder");
    // Without a target the finder keeps its last pose.
    if (!TargetExists()) return;
    Transform& finder = positionFinder->GetTransform();
    finder.SetParent(Target->Parent(), Keep::LocalPose);
    finder.SetLocalRotation(Target->LocalRotation());
    const Vec3 item = Target->LocalPosition();
    finder.SetLocalPosition({FinderSideX, item.y, item.z});
    // Comes last because the facing depends on the finder's final position.
    finder.LookAt(Target->Position());
}

void ShopCameraMode::GameUpdate() {
    Camera* camera = RenderCamera();
    if (!positionFinder || !camera) return;
    Transform& view = camera->GetTransform();
    const Transform& finder = positionFinder->GetTransform();
    // At 0.01 a frame, about 37 percent of the way remains after 100 frames.
    const float share = Clamp01(CameraSpeed);
    view.SetPosition(view.Position() + (finder.Position() - view.Position()) * share);
    view.SetRotation(Slerp(view.Rotation(), finder.Rotation(), share));
}

}  // namespace Game::Character::Modes
