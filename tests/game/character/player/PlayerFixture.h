/*
 * Sets up the player that the tests around it share, together with the ragdoll, water and stat
 * tables they draw on. The hero and its components are made by the member initialisers; the
 * constructor then adds model and sensor, links them to player and motor, and only after that runs
 * the two set-up calls. The body is kinematic, so tests place it by hand and report landings by
 * calling the player or motor themselves.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/sensors/PlayerSurfaceSensor.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "tests/support/WorldTest.h"

namespace Game {

/// A player on a body that physics does not move, with a model and a ragdoll of one bone chain, stats of 100
/// health and 100 stamina, and a water sensor. No animator drives its motor.
class PlayerBench : public Harness::WorldTest {
protected:
    PlayerBench() {
        SceneObject::Create("Pools").Add<PoolManager>();
        body.SetTag(Tags::Player);
        rigidbody.SetMass(70);
        rigidbody.SetKinematic(true);
        body.Add<CapsuleCollider>();
        SceneObject& model = body.AddChild("Model");
        model.AddChild("metarig").AddChild("rig:Hips");
        SceneObject& sensorObject = body.AddChild("Sensor", Vec3(0, 1, 0));
        sensorObject.SetLayer(Layer::CollisionSensor);
        sensorObject.Add<SphereCollider>().SetTrigger(true);
        sensor = sensorObject.Add<PlayerSurfaceSensor>();
        motor.SurfaceSensor = sensor;
        player.rootModel = model;
        player.Ragdoll = &RagdollTemplate();
        player.RagdollWakeUper = &WakeUperTemplate();
        player.stats.upgradeValues = Table();
        // Model, sensor, ragdolls and stats must be assigned before this point, since the set-up
        // calls here and below work from them. The player manager, too, is in the scene before the
        // player is initialised.
        motor.ComponentInitialize();
        SceneObject::Create("Players").Add<PlayerManager>();
        player.Initialization();
        // The set-up reports an error about a missing agent. It is taken here and kept for the one
        // test that checks it.
        unfoundAgent = TakeErrors();
    }

    static const SceneObject& RagdollTemplate() {
        return Template("Ragdoll", [](SceneObject& root) {
            // The bones carry the same names and nesting as the player's model. The bench has no
            // ground, so gravity is off to keep a lying body from dropping away.
            root.AddChild("metarig").AddChild("rig:Hips").Add<RigidBody>().SetUsesGravity(false);
            root.Add<Enemy::RagdollStatus>();  // it tells when the body lies at rest
        });
    }

    static const SceneObject& WakeUperTemplate() {
        return Template("WakeUper", [](SceneObject& root) { root.Add<Enemy::RagdollWakeUper>(); });
    }

    static std::shared_ptr<UpgradeList> Table() {
        auto table = std::make_shared<UpgradeList>();
        for (StatsList stat : {StatsList::Health, StatsList::Stamina}) {
            StatsMas entry;
            entry.stat = stat;
            // Every slot holds 100, so the maximum does not depend on the upgrade level.
            entry.values.fill(100);
            table->Add(entry);
        }
        return table;
    }

    /// A water volume whose surface is at height 0.
    SceneObject& Water(Vec3 centre = Vec3(0)) {
        SceneObject& water = SceneObject::Create("Water");
        water.GetTransform().SetPosition(centre);
        water.SetLayer(Layer::Water);
        BoxCollider& volume = water.Add<BoxCollider>();
        volume.SetTrigger(true);
        volume.SetSize(Vec3(20, 20, 20));
        // The 20 m cube is centred 10 m below its object, so it reaches from 20 m below the object
        // up to the object's own height.
        volume.SetCenter(Vec3(0, -10, 0));
        return water;
    }

    float Stamina() const { return player.stats.stamina.Current; }

    // Members are initialised in the order they are declared, so body must stay above the
    // components that are added to it.
    SceneObject& body = SceneObject::Create("Hero");
    RigidBody& rigidbody = body.Add<RigidBody>();
    AnimationController& motor = body.Add<AnimationController>();
    Player& player = body.Add<Player>();
    Ref<PlayerSurfaceSensor> sensor;
    std::vector<std::string> unfoundAgent;
};

}  // namespace Game
