#pragma once

#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game {

/// Turns its object about its own vertical, the other way round from a positive speed.
class RotateGO final : public Component {
public:
    float speed = 10;  ///< Degrees a second.

private:
    void OnFrame() override;
};

/// Turns its object about one of its own axes by a fixed step every frame, so faster at a higher frame rate.
class RotateObject final : public Component {
public:
    enum class rotate { x = 0, y = 1, z = 2 };
    rotate rotateAngle = rotate::y;
    float speed = 1;  ///< Degrees a frame.

private:
    void OnFrame() override;
};

/// Turns its object about its own axes.
class Pemmick_rotate final : public Component {
public:
    float rotate_x = 0, rotate_y = 0, rotate_z = 0;  ///< Degrees a second.

private:
    void OnFrame() override;
};

/// Turns and moves its object steadily, in world axes or in its own.
class Turn_Move final : public Component {
public:
    float TurnX = 0, TurnY = 0, TurnZ = 0;  ///< Degrees a second.
    float MoveX = 0, MoveY = 0, MoveZ = 0;  ///< Metres a second.
    bool World = false;

private:
    void OnFrame() override;
};

/// Faces the way the main camera faces.
class BillBoard final : public Component {
private:
    void OnFrame() override;
};

/// Keeps a loose part that dangles from a body near its parent: it follows the body when it lags too far behind in
/// speed, and is put back at its first distance when it strays beyond one and a half times that.
class RigidBodySlowDown final : public Component {
public:
    float MaxSpeed = 3;  ///< Metres a second of difference from the main body.
    Ref<RigidBody> MainRigidbody;
    Ref<RigidBody> rigidbody;  ///< Its own when not set.

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Transform> parrantTransform;
    float StartDistanceToParant = 0;
    float distanceToParrant = 0;
};

}  // namespace Game
