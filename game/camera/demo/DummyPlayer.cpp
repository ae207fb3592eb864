#include "game/camera/demo/DummyPlayer.h"

#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/modes/CameraMode.h"
#include "game/core/camera/Math.h"

namespace Game {

namespace {

using Character::Modes::Type;

constexpr float ArrivedSquared = 1;  ///< Square metres from the waypoint at which it stops.
constexpr float StepLength = 0.1f;   ///< Metres a physics step at full stick.
constexpr float WalkFactor = 0.5f;
constexpr float SprintFactor = 1.5f;
constexpr float SprintThreshold = 0.5f;  ///< Squared stick length above which a sprint counts.

}  // namespace

void DummyPlayer::OnFirstFrame() {
    inputManager = &InputManager::Instance();
    // Starting with its own position as the target keeps it standing until a waypoint arrives.
    targetPos = GetTransform().Position();
    // A camera set beforehand wins. If there is no main camera at this moment either, cam stays
    // empty and WalkWithStick returns early.
    if (!cam) {
        if (const Ref<Camera> main = Camera::Main()) cam = main->GetTransform();
    }
}

void DummyPlayer::OnPhysicsStep() {
    if (!inputManager || !inputManager->IsValid) return;
    const Ref<CameraManager> manager = CameraManager::Instance();
    // A missing manager also yields an empty mode, which is why the test below may read
    // manager->CameraTarget once mode is known to be set.
    const Ref<CameraManager::CameraMode> mode = manager ? manager->GetCurrentCameraMode() : nullptr;
    // Of several characters only the one the camera follows takes the input.
    if (!mode || manager->CameraTarget != Ref<Transform>(GetTransform())) return;
    switch (mode->Type()) {
        case Type::RPG:
            // Written in each step, so a different preset set elsewhere lasts only until the next
            // step in this mode.
            inputManager->InputPreset = InputPreset::RPG;
            WalkToWaypoint(*inputManager);
            break;
        case Type::RTS:
            inputManager->InputPreset = InputPreset::RTS;
            WalkToWaypoint(*inputManager);
            break;
        case Type::ThirdPerson:
            inputManager->InputPreset = InputPreset::ThirdPerson;
            WalkWithStick(*inputManager);
            break;
        case Type::FPS:
        case Type::Dead: WalkWithStick(*inputManager); break;
        default: break;  // The inspection and free cameras keep their own presets; the character stands.
    }
}

void DummyPlayer::WalkToWaypoint(InputManager& hub) {
    const Input& waypoint = hub.GetInput(InputType::WaypointPos);
    if (waypoint.Valid) {
        if (const Vec3* point = std::get_if<Vec3>(&waypoint.Value)) targetPos = *point;
    }
    Transform& body = GetTransform();
    const Vec3 offset = targetPos - body.Position();
    if (LengthSquared(offset) <= ArrivedSquared) return;
    const Vec3 flat = Math::VectorXZ(offset);
    if (flat != Vec3(0)) body.SetForward(flat);
    // The offset is not normalised, so each step covers a share of what remains and the walk slows
    // on approach: with a 0.02 s step, 0.2 m at 10 m away but 0.04 m at 2 m. The clamp keeps a
    // long step from overshooting. Height is followed too, as only the facing uses the flat
    // vector.
    body.SetPosition(body.Position() + offset * Clamp01(Time::Delta()));
}

void DummyPlayer::WalkWithStick(InputManager& hub) {
    if (!cam) return;
    const Vec2 move = hub.GetInput(InputType::Move, Vec2(0));
    Vec3 direction = Math::VectorXZ(cam->Forward()) * move.y + Math::VectorXZ(cam->Right()) * move.x;
    // Shortens a direction longer than one, so diagonals are no faster, and leaves a half-pushed
    // stick its slower pace.
    if (Length(direction) > 1) direction = Normalized(direction);
    // The threshold is squared, so the direction must be longer than about 0.71. It is tested
    // before the walk factor, so walk and sprint held together give 0.5 * 1.5 = 0.75 of the normal
    // pace.
    const bool sprinting = hub.GetInput(InputType::Sprint, false) && LengthSquared(direction) > SprintThreshold;
    const bool aiming = hub.GetInput(InputType::Aim, false);
    if (hub.GetInput(InputType::Walk, false)) direction *= WalkFactor;
    if (sprinting) direction *= SprintFactor;
    if (const Ref<CameraManager> manager = CameraManager::Instance()) {
        if (const Ref<CameraManager::CameraMode> mode = manager->GetCurrentCameraMode()) {
            // Sprinting takes precedence over aiming for the camera, although the body still turns
            // to the view below while aiming.
            mode->SetCameraConfigMode(sprinting ? "Sprint" : aiming ? "Aim" : "Default");
        }
    }
    Transform& body = GetTransform();
    body.Move(direction * StepLength);
    // Aiming faces the camera's heading, so the body can step sideways or backwards. Otherwise it
    // faces its movement, and with no movement it keeps its last facing.
    if (const Vec3 view = Math::VectorXZ(cam->Forward()); aiming && view != Vec3(0)) {
        body.SetForward(view);
    } else if (direction != Vec3(0)) {
        body.SetForward(Math::VectorXZ(direction));
    }
}

}  // namespace Game
