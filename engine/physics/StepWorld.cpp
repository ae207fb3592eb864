#include "engine/physics/StepWorld.h"

#include <algorithm>

namespace Engine {

void MarkOwnObject(btCollisionObject& object) {
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    // What the library's island manager gives a static object in every step, given once.
    object.setIslandTag(-1);
    object.setCompanionId(-2);
    object.setHitFraction(1);
}

// The library numbers the objects that are neither static nor kinematic in the order of its list, unites the numbers
// of those in touch and, after the unions, writes each one's island back; static and kinematic ones belong to none.
// Static objects keep what `MarkOwnObject` gave them, so only the rigid bodies are visited.

void MovingIslands::updateActivationState(btCollisionWorld* collisionWorld, btDispatcher* dispatcher) {
    int index = 0;
    for (btRigidBody* body : world.Bodies()) {
        if (!body->isStaticOrKinematicObject()) body->setIslandTag(index++);
        body->setCompanionId(-1);
        body->setHitFraction(1);
    }
    initUnionFind(index);
    findUnions(dispatcher, collisionWorld);
}

void MovingIslands::storeIslandActivationState(btCollisionWorld*) {
    int index = 0;
    for (btRigidBody* body : world.Bodies()) {
        if (!body->isStaticOrKinematicObject()) {
            body->setIslandTag(getUnionFind().find(index));
            // Where the island's builder finds the body in the world's list.
            getUnionFind().getElement(index).m_sz = body->getWorldArrayIndex();
            body->setCompanionId(-1);
            ++index;
        } else {
            body->setIslandTag(-1);
            body->setCompanionId(-2);
        }
    }
}

StepWorld::StepWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                     btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), islands(*this) {
    if (m_ownsIslandManager) {
        m_islandManager->~btSimulationIslandManager();
        btAlignedFree(m_islandManager);
    }
    m_islandManager = &islands;
    m_ownsIslandManager = false;
}

StepWorld::~StepWorld() = default;

const std::vector<btRigidBody*>& StepWorld::Bodies() {
    if (!bodiesInOrder) {
        std::sort(bodies.begin(), bodies.end(), [](const btRigidBody* a, const btRigidBody* b) {
            return a->getWorldArrayIndex() < b->getWorldArrayIndex();
        });
        bodiesInOrder = true;
    }
    return bodies;
}

void StepWorld::addRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::addRigidBody(body);
    if (body->getWorldArrayIndex() >= 0) bodies.push_back(body);
}

void StepWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    if (body->getWorldArrayIndex() >= 0) bodies.push_back(body);
}

// The library takes an object out of its list by moving the last one into its place.
void StepWorld::removeRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::removeRigidBody(body);
    if (std::erase(bodies, body) > 0) bodiesInOrder = false;
}

void StepWorld::removeCollisionObject(btCollisionObject* object) {
    btDiscreteDynamicsWorld::removeCollisionObject(object);
    bodiesInOrder = false;
}

void StepWorld::updateAabbs() {
    if (m_forceUpdateAllAabbs) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    for (btRigidBody* body : Bodies()) {
        if (body->isActive()) updateSingleAabb(body);
    }
}

void StepWorld::saveKinematicState(btScalar timeStep) {
    for (btRigidBody* body : bodies) {
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) {
            body->saveKinematicState(timeStep);
        }
    }
}

}  // namespace Engine
