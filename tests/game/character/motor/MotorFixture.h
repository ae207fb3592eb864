#pragma once

#include "content/people/Hero.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/character/motor/AnimationController.h"
#include "game/core/Layers.h"
#include "tests/support/WorldTest.h"

namespace Game::Testing {

/// Hands the motor one record every physics step, as the player does, and notes the body's velocity on either side.
class MotorDriver final : public Component {
public:
    AnimationController::Input Record;
    bool Driving = true;
    Vec3 VelocityBefore, VelocityAfter;  ///< Of the latest step's `Move`.
    int Jumps = 0;

private:
    void OnFirstFrame() override {
        Find<AnimationController>()->JumpEvent.Add(this, [this] { ++Jumps; });
    }
    void OnPhysicsStep() override {
        if (!Driving) return;
        AnimationController& motor = *Find<AnimationController>();
        VelocityBefore = Find<RigidBody>()->Velocity();
        motor.Move(Record);
        VelocityAfter = Find<RigidBody>()->Velocity();
    }
};

/// The hero on a wide flat ground, wired as the player set-up wires him, facing +z.
class OnFoot : public Harness::WorldTest {
protected:
    OnFoot() {
        AddBlock("Ground", {0, -0.5f, 0}, {200, 1, 200}, Layer::Terrain);
        hero = &Instantiate(Content::People::HeroTemplate(), {.Position = Vec3(0)});
        motor = &*hero->Find<AnimationController>();
        driver = &hero->Add<MotorDriver>();
        motor->Initialization();
        AdvanceSeconds(0.5);  // Settled on the ground, past the delay between jumps.
    }

    static SceneObject& AddBlock(std::string name, Vec3 centre, Vec3 size, int layer) {
        SceneObject& block = SceneObject::Create(std::move(name));
        block.SetLayer(layer);
        block.GetTransform().SetPosition(centre);
        block.Add<BoxCollider>().SetSize(size);
        return block;
    }

    /// Holds the stick at `move`, as a fraction of full speed in world space, looking ahead.
    void Steer(Vec3 move, bool sprint = false) {
        driver->Record.camMove = move;
        driver->Record.inputMove = {move.x, move.z, 0};
        driver->Record.sprint = sprint;
        driver->Record.lookPos = Position() + Axis::Forward * 100.0f;
    }

    /// Runs frames until `count` more physics steps have run, since a frame may hold none.
    void AdvanceSteps(int count) {
        const int until = Time::StepCount() + count;
        while (Time::StepCount() < until) AdvanceFrames(1);
    }

    Vec3 Position() const { return hero->GetTransform().Position(); }
    RigidBody& Body() const { return *hero->Find<RigidBody>(); }
    Animator& Animation() const { return *hero->Find<Animator>(); }
    CapsuleCollider& Capsule() const { return *hero->Find<CapsuleCollider>(); }

    SceneObject* hero = nullptr;
    AnimationController* motor = nullptr;
    MotorDriver* driver = nullptr;
};

}  // namespace Game::Testing
