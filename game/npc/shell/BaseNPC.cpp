/*
 * Runs an NPC shell whose behaviour sits in a pooled controller that can be swapped during play. A
 * swap goes through ChangeController, which puts the old controller away, looks up the template
 * listed for the wanted type and lets InitController take an instance from the pool. Init begins
 * with the quiet type, OnAlarm turns to the smart one, and DeInit leaves the shell with none.
 * SlowUpdate returns the whole shell to its pool once it stands outside the active sectors. The
 * humanoid methods act through the current controller and do nothing when it is of another kind
 * than they need.
 */
#include "game/npc/shell/BaseNPC.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/SectorManager.h"
#include "game/npc/controllers/PedestrianHumanoidController.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/shell/BaseControllerNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/npc/voice/TalkingObject.h"

namespace Game::Enemy {

namespace {
// Supplies the type's name for the error text in ChangeController. The return after the switch
// covers a value that matches none of the cases.
const char* ControllerTypeName(NPCControllerType type) {
    switch (type) {
        case NPCControllerType::None: return "None";
        case NPCControllerType::Simple: return "Simple";
        case NPCControllerType::Smart: return "Smart";
        case NPCControllerType::Pedestrian: return "Pedestrian";
    }
    return "None";
}
}  // namespace

void BaseNPC::OnCreate() {
    slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, 1);
    // A sensor that is already assigned is kept; otherwise the search takes in inactive children
    // too.
    if (!WaterSensor) WaterSensor = FindInChildren<Game::WaterSensor>(Inactive::Include);
}

// Restarting the timer gives an NPC fresh from the pool some time before SlowUpdate may send it
// back for standing outside the active sectors.
void BaseNPC::Init() {
    ChangeController(QuietControllerType);
    toCheckSectorTimer = ToCheckSectorTime;
}

void BaseNPC::DeInit() {
    DeInitCurrentController();
}

void BaseNPC::OnAlarm(const Ref<HitEntity>& disturber) {
    if (!disturber || !StatusNpc) return;
    if (Factions::FactionsManager::Instance().GetRelations(disturber->Faction, StatusNpc->Faction) ==
        Factions::Relations::Friendly) {
        return;
    }
    // If the smart controller is already running, this changes nothing, so a further alarm adds
    // its disturber to the same controller instead of starting over.
    ChangeController(NPCControllerType::Smart);
    if (const Ref<SmartHumanoidController> smart = currentNpcController.As<SmartHumanoidController>()) {
        smart->AddPersonalTarget(disturber);
        smart->InitBackToDummyLogic();
    }
}

void BaseNPC::ChangeController(NPCControllerType type) {
    Ref<BaseControllerNPC> dropped;
    ChangeController(type, dropped);
}

// Asking for the current type hands back the running controller without resetting it. Otherwise
// the old one is put away before the lookup, so when the lookup throws, the shell is left with no
// controller and type None, and the caller's reference is untouched. If a type is listed twice,
// the first entry is used.
void BaseNPC::ChangeController(NPCControllerType type, Ref<BaseControllerNPC>& controller) {
    if (type == currentControllerType) {
        controller = currentNpcController;
        return;
    }
    DeInitCurrentController();
    const NPCControllerLink* link = nullptr;
    for (const NPCControllerLink& candidate : Controllers) {
        if (candidate.ControllerType == type) {
            link = &candidate;
            break;
        }
    }
    if (!link || !link->Controller) {
        throw std::runtime_error(std::string("Controller type '") + ControllerTypeName(type) + "' for NPC '" + Name() +
                                 "' not assigned!");
    }
    InitController(*link->Controller);
    currentControllerType = type;
    controller = currentNpcController;
}

void BaseNPC::InitController(const BaseControllerNPC& controllerTemplate) {
    const Transform& root = GetTransform();
    BaseControllerNPC& controller =
        PoolManager::Instance().GetFromPool(controllerTemplate, root.Position(), root.Rotation());
    // The controller is recorded and parented before its Init runs, so code called from there
    // already finds it as the current one. The type is set only after Init returns.
    currentNpcController = controller;
    controller.GetTransform().SetParent(GetTransform());
    controller.Init(*this);
}

void BaseNPC::DeInitCurrentController() {
    if (!currentNpcController) {
        currentControllerType = NPCControllerType::None;
        return;
    }
    // The fields are cleared before DeInit is called, so a nested call from there finds no
    // controller and stops instead of returning the same object twice. DeInit must precede the
    // return to the pool, because it still needs the NPC to put its own animation graph back.
    const Ref<BaseControllerNPC> leaving = currentNpcController;
    currentNpcController = nullptr;
    currentControllerType = NPCControllerType::None;
    leaving->DeInit();
    PoolManager::Instance().ReturnToPool(leaving->GetObject());
}

void BaseNPC::TryTalk(PhraseType phraseType) {
    if (NPCPhrases) NPCPhrases->TalkPhraseOfType(phraseType);
}

void BaseNPC::SlowUpdate() {
    // Sectors are checked once the time has run out, and on each pass after that, since the timer
    // isn't restarted here. With 3 s left and passes 1 s apart, three passes count down to 0 and
    // the fourth checks.
    if (toCheckSectorTimer > 0) {
        toCheckSectorTimer -= slowUpdateProc.DeltaTime();
        return;
    }
    const Ref<SectorManager> sectors = SectorManager::Instance();
    if (sectors && !sectors->IsInActiveSector(GetTransform().Position())) {
        PoolManager::Instance().ReturnToPool(GetObject());
    }
}

// ---- HumanoidNPC

void HumanoidNPC::Init() {
    BaseNPC::Init();
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("HumanoidNPC Init {}", Name());
}

void HumanoidNPC::DeInit() {
    BaseNPC::DeInit();
}

void HumanoidNPC::Smash() {
    if (const Ref<SmartHumanoidController> smart = CurrentController().As<SmartHumanoidController>()) {
        smart->Smash(*StatusNpc, GetObject());
    }
}

void HumanoidNPC::OnKinematicsPass(Animator& animator, int /*layer*/) {
    // The rider is the current controller, held by the shell; searching the children on every pass of every
    // pedestrian cost a tenth of the frame.
    const Ref<PedestrianHumanoidController> rider = CurrentController().As<PedestrianHumanoidController>();
    if (!rider) return;
    // With weight 0 the goals no longer pull on the feet, which follow the animation again.
    if (!rider->isIK) {
        animator.SetGoalPositionWeight(LimbGoal::LeftFoot, 0);
        animator.SetGoalPositionWeight(LimbGoal::RightFoot, 0);
        animator.SetGoalRotationWeight(LimbGoal::LeftFoot, 0);
        animator.SetGoalRotationWeight(LimbGoal::RightFoot, 0);
        return;
    }
    // Hands are placed as a pair: if either target is unset, neither hand is moved. The feet below
    // follow the same rule, independently of the hands.
    if (rider->leftHand && rider->rightHand) {
        for (const auto& [goal, hand] :
             {std::pair{LimbGoal::LeftHand, rider->leftHand}, std::pair{LimbGoal::RightHand, rider->rightHand}}) {
            animator.SetGoalPositionWeight(goal, 1);
            animator.SetGoalRotationWeight(goal, 1);
            animator.SetGoalPosition(goal, hand->Position());
            animator.SetGoalRotation(goal, hand->Rotation());
        }
    }
    if (rider->leftFoot && rider->rightFoot) {
        // Both feet share this one rotation, whereas each hand takes the rotation of its own
        // target.
        const Quat footRotation = rider->footRotation ? rider->footRotation->Rotation() : NoRotation;
        for (const auto& [goal, foot] :
             {std::pair{LimbGoal::LeftFoot, rider->leftFoot}, std::pair{LimbGoal::RightFoot, rider->rightFoot}}) {
            animator.SetGoalPositionWeight(goal, 1);
            animator.SetGoalRotationWeight(goal, 1);
            animator.SetGoalPosition(goal, foot->Position());
            animator.SetGoalRotation(goal, footRotation);
        }
    }
}

}  // namespace Game::Enemy
