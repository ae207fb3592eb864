#pragma once

// The library's dynamics world with its bookkeeping of each step cut down to the bodies that move. Only the physics
// sources include this header.

#include <vector>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

namespace Engine {

class StepWorld;

/// Finds the simulation islands among the moving bodies only, where the library's own manager walks every collision
/// object of the world twice a step, the city's thousands of static colliders among them.
class MovingIslands final : public btSimulationIslandManager {
public:
    explicit MovingIslands(StepWorld& world) : world(world) {}

    void updateActivationState(btCollisionWorld* collisionWorld, btDispatcher* dispatcher) override;
    void storeIslandActivationState(btCollisionWorld* collisionWorld) override;

private:
    StepWorld& world;
};

/// A dynamics world whose every collision object that is not a rigid body is marked static (colliders of their own:
/// static geometry and triggers, which the physics places itself when they move). Then what the library does for each
/// object in every step (refreshing bounds, saving kinematic poses, numbering islands) is needed only for the rigid
/// bodies and the triggers, and a step costs what moves, not the size of the city. The step does the same as the
/// library's own, in the same order, so that the same inputs give the same pairs, contacts and poses.
class StepWorld final : public btDiscreteDynamicsWorld {
public:
    StepWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
              btCollisionConfiguration* configuration);
    ~StepWorld() override;

    /// The rigid bodies, in the order of the world's list of collision objects, which is the order in which the
    /// library numbers them: islands and the pairs found while refreshing bounds stay as they were.
    const std::vector<btRigidBody*>& Bodies();

    /// An object of our own that stays awake (a trigger), so that the library would refresh its bounds in every
    /// step, and one that leaves. Its bounds are refreshed whole once, as the library would in the first step after
    /// it was added; later they change only when the physics places it again, which tells `BoundsRefreshed`.
    void AddAwake(btCollisionObject* object);
    void RemoveAwake(btCollisionObject* object);
    void BoundsRefreshed(btCollisionObject* object) { std::erase(fresh, object); }

    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar timeStep) override;

private:
    MovingIslands islands;
    /// Kinematic bodies among them: the library counts a body without mass as static, and keeps such a body out of
    /// its own list of the bodies that move.
    std::vector<btRigidBody*> bodies;
    bool bodiesInOrder = true;
    std::vector<btCollisionObject*> awake, fresh, refreshed;
};

/// Marks a collision object that is not a rigid body as the world above expects; call before adding it.
void MarkOwnObject(btCollisionObject& object);

}  // namespace Engine
