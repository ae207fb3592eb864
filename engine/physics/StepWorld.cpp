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

void StepWorld::AddAwake(btCollisionObject* object) {
    awake.push_back(object);
    fresh.push_back(object);
}

void StepWorld::RemoveAwake(btCollisionObject* object) {
    std::erase(awake, object);
    std::erase(fresh, object);
}

// The library refreshes the bounds of every object awake, in the order of its list. Those of the bodies and of the
// triggers just added are worked out again, in that order, since what a body finds as it moves depends on it; the
// other triggers have not moved since the physics placed them, and are handed the bounds they have, which keeps them
// among the broad phase's objects that move, as the library's own refresh does.
void StepWorld::updateAabbs() {
    if (m_forceUpdateAllAabbs) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    refreshed.clear();
    for (btRigidBody* body : Bodies()) {
        if (body->isActive()) refreshed.push_back(body);
    }
    if (!fresh.empty()) {
        for (btCollisionObject* object : fresh) {
            if (object->isActive()) refreshed.push_back(object);
        }
        std::sort(refreshed.begin(), refreshed.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
            return a->getWorldArrayIndex() < b->getWorldArrayIndex();
        });
    }
    for (btCollisionObject* object : refreshed) updateSingleAabb(object);
    for (btCollisionObject* object : awake) {
        if (!object->isActive() || std::find(fresh.begin(), fresh.end(), object) != fresh.end()) continue;
        btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        m_broadphasePairCache->setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, m_dispatcher1);
    }
    fresh.clear();
}

void StepWorld::saveKinematicState(btScalar timeStep) {
    for (btRigidBody* body : bodies) {
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) {
            body->saveKinematicState(timeStep);
        }
    }
}

}  // namespace Engine
