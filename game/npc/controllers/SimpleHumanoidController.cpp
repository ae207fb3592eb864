#include "game/npc/controllers/SimpleHumanoidController.h"

#include <array>
#include <span>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Layers.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/npc/controllers/DummyNPCSensor.h"
#include "game/npc/controllers/HumanoidBehaiviour.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"

namespace Game::Enemy {

namespace {
const AnimatorKey WalkKey("Walk");
}

void SimpleHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    MovePoint = controlledNPC.GetTransform().Position();
    if (controlledNPC.StatusNpc) {
        controlledNPC.StatusNpc->OnHitEvent.Add(this,
                                                [this](Ref<HitEntity> disturber) { BecomeSmartOnHit(disturber); });
    }
}

void SimpleHumanoidController::DeInit() {
    if (CurrentControlledNpc && CurrentControlledNpc->StatusNpc)
        CurrentControlledNpc->StatusNpc->OnHitEvent.RemoveAllOf(this);
    isMoving = false;
    BaseControllerNPC::DeInit();
}

bool SimpleHumanoidController::WayIsClear() const {
    return !ObstacleSensor || ObstacleSensor->CanMove();
}

void SimpleHumanoidController::OnFrame() {
    if (!isInited || !CurrentControlledNpc) return;
    Transform& npc = CurrentControlledNpc->GetTransform();
    const Vec3 toPoint = Flat(MovePoint - npc.Position());
    isMoving = Length(toPoint) > StoppingDistance && WayIsClear();

    const Vec3 direction = Normalized(toPoint);
    const Vec3 forward = npc.Forward();
    const float away = 0.5f - 0.5f * Dot(direction, forward);
    if (away > 0 && LengthSquared(direction) > 0) {
        const Vec3 turned = Slerp(forward, direction, std::min(1.0f, RotateSpeed * Time::Delta() / away));
        if (LengthSquared(Flat(turned)) > 1e-6f) npc.SetForward(Normalized(Flat(turned)));
    }
    // The walker owns his heading: a spin that a shoulder brushing past another gave his body would otherwise undo
    // the turn at every step, and he would walk on along his old way, off a crossing into the road.
    if (const Ref<RigidBody> body = CurrentControlledNpc->Find<RigidBody>(); body && !body->IsKinematic()) {
        body->SetAngularVelocity(Vec3(0));
    }

    const Ref<Animator> animator = CurrentControlledNpc->NPCAnimator;
    if (static_cast<HumanoidBehaiviour>(behaiviour) == HumanoidBehaiviour::Walk) {
        if (animator) animator->SetBool(WalkKey, isMoving);
    } else if (isMoving) {
        RideTo(npc, npc.Position() + npc.Forward() * speed * Time::Delta());
    } else if (animator) {
        animator->SetBool(WalkKey, false);
    }
}

// One short ray down a frame: the ride keeps its wheels or its cushion of air on the ground, up ramps and over kerbs,
// where the body's capsule alone would sink into a rising slope, bump up a kerb late and sail on off one.
void SimpleHumanoidController::RideTo(Transform& npc, Vec3 to) {
    static constexpr LayerMask Ground{Layer::Default, Layer::Terrain, Layer::SimpleStaticObject};
    std::array<RaycastHit, 4> hits;
    const float soles = to.y - rideClearance;
    const int count =
        Physics::RaycastInto(hits, Vec3(to.x, soles + RideStepUp, to.z), Axis::Down, RideStepUp + RideStepDown, Ground);
    const RaycastHit* ground = nullptr;
    for (const RaycastHit& hit : std::span(hits).first(count)) {
        if (hit.Collider && !hit.Collider->IsTrigger() && (!ground || hit.Distance < ground->Distance)) ground = &hit;
    }
    if (ground) {
        to.y = MoveTowards(to.y, ground->Point.y + rideClearance, RideRise * Time::Delta());
        // Held on the ground, he gathers no fall to land with later.
        if (const Ref<RigidBody> body = CurrentControlledNpc->Find<RigidBody>(); body && !body->IsKinematic()) {
            body->SetVelocity(WithY(body->Velocity(), 0));
        }
    }
    npc.SetPosition(to);
}

void SimpleHumanoidController::BecomeSmartOnHit(const Ref<HitEntity>& disturber) {
    const Ref<BaseNPC> npc = CurrentControlledNpc;
    if (!npc) return;
    Ref<BaseControllerNPC> controller;
    npc->ChangeController(NPCControllerType::Smart, controller);
    if (const Ref<SmartHumanoidController> smart = controller.As<SmartHumanoidController>()) {
        smart->InitBackToDummyLogic();
        smart->AddPersonalTarget(disturber);
    }
    if (DebugLog_SimpleHumanoidController && EnableDisableDebugsLogs::EnableDebugLogs()) {
        Log::Info("BecomeSmartOnHit {}", disturber ? disturber->Name() : std::string("none"));
    }
}

}  // namespace Game::Enemy
