/*
 * Small components that write to their object's transform every frame. The turning and moving ones
 * work from their public settings alone, while RigidBodySlowDown measures its distance to the
 * parent on the first frame and holds the part to it afterwards.
 */
#include "game/weapons/visuals/MotionHelpers.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

namespace Game {

void RotateGO::OnFrame() {
    GetTransform().TurnLocally(FromEuler(Vec3(0, -1, 0) * speed * Time::Delta()));
}

void RotateObject::OnFrame() {
    Vec3 turn(0);
    // The enum's values are used as indices into the vector, so x, y and z must stay 0, 1 and 2.
    turn[static_cast<int>(rotateAngle)] = speed;
    GetTransform().TurnLocally(FromEuler(turn));
}

void Pemmick_rotate::OnFrame() {
    GetTransform().TurnLocally(FromEuler(Vec3(rotate_x, rotate_y, rotate_z) * Time::Delta()));
}

void Turn_Move::OnFrame() {
    const float dt = Time::Delta();
    Transform& own = GetTransform();
    const Quat turn = FromEuler(Vec3(TurnX, TurnY, TurnZ) * dt);
    const Vec3 move = Vec3(MoveX, MoveY, MoveZ) * dt;
    if (World) {
        own.Turn(turn);
        own.Move(move);
    } else {
        // The turn comes first, so the move follows the new facing. With TurnY 90 and MoveZ 1 the
        // object goes round a circle of about 0.64 m radius in 4 s.
        own.TurnLocally(turn);
        own.Move(own.DirectionToWorld(move));
    }
}

void BillBoard::OnFrame() {
    if (const Ref<Camera> camera = Camera::Main()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

void RigidBodySlowDown::OnFirstFrame() {
    if (!rigidbody) rigidbody = Find<RigidBody>();
    parrantTransform = GetTransform().Parent();
    if (parrantTransform) StartDistanceToParant = Distance(GetTransform().Position(), parrantTransform->Position());
}

void RigidBodySlowDown::OnFrame() {
    // The length of the difference counts, so direction matters as well as pace: two bodies at 2
    // m/s in opposite directions differ by 4 and exceed a limit of 3.
    if (rigidbody && MainRigidbody && Length(MainRigidbody->Velocity() - rigidbody->Velocity()) > MaxSpeed) {
        rigidbody->SetVelocity(MainRigidbody->Velocity());
    }
    if (!parrantTransform) return;
    const Vec3 parent = parrantTransform->Position();
    distanceToParrant = Distance(GetTransform().Position(), parent);
    if (distanceToParrant <= 1.5f * StartDistanceToParant) return;
    if (rigidbody) rigidbody->Sleep();
    const Vec3 away = GetTransform().Position() - parent;
    // Pulled back along the line it strayed on, to the first distance and not to the limit: with a
    // start of 0.4 m, a part found at 0.7 m goes back to 0.4 m.
    GetTransform().SetPosition(Length(away) > 0 ? parent + Normalized(away) * StartDistanceToParant : parent);
    if (rigidbody) rigidbody->WakeUp();
}

}  // namespace Game
