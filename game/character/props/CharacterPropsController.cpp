/*
 * Takes the player from touching a board to riding it and back off again. The trigger callbacks
 * record the pick-up in reach and its kind; GetProp then looks that kind up in props and mounts or
 * dismounts it. Mounting copies the entry's settings into the fields and, for kinds ridden on the
 * feet, starts a routine that swaps the pick-up for the held prop and then turns riding and IK on.
 * The routine id in mounting tells Dismount whether to call off an unfinished mount or end a ride.
 */
#include "game/character/props/CharacterPropsController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/character/interactions/PlayerInteractionsManager.h"

namespace Game {
namespace {

using Enemy::HumanoidBehaiviour;
constexpr AnimatorKey SkateBoardHash{"IsSkateBoard"};
constexpr float MountDelay = 1;  ///< Seconds before the board is in hand, and as many again before riding.

void ShowPropsButton(bool on) {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->GetInPropsButton) interactions->GetInPropsButton->SetActive(on);
}

}  // namespace

void CharacterPropsController::OnCreate() {
    if (!instance) instance = this;
    if (!anim) anim = FindInChildren<Animator>();
    if (!anim) anim = Find<Animator>();
}

void CharacterPropsController::OnDestroy() {
    // Only the registered controller clears the pointer, so destroying a second one leaves the
    // first reachable.
    if (instance == this) instance = nullptr;
}

// Decides whether Mount starts the timed routine; for other kinds it only copies settings and
// switches the controls.
bool CharacterPropsController::RidesOnFeet(HumanoidBehaiviour kind) {
    return kind == HumanoidBehaiviour::SkateBoard || kind == HumanoidBehaiviour::HoverBoard ||
           kind == HumanoidBehaiviour::Gyro;
}

void CharacterPropsController::OnTriggerEnter(Collider& other) {
    const Ref<PropPickUpDummy> pickUp = other.FindInParents<PropPickUpDummy>();
    if (!pickUp || dummyProp || IsMounting() || isSkating) return;
    // Both refer to the same pick-up, but leaving the trigger clears only dummyProp, so
    // currentProp lasts through the mount and the ride.
    dummyProp = currentProp = pickUp->GetObject();
    behaviour = pickUp->type;
    ShowPropsButton(true);
}

void CharacterPropsController::OnTriggerExit(Collider& /*other*/) {
    ShowPropsButton(false);
    dummyProp = nullptr;
}

// A body switched off, as his is in a seat, leaves the board's trigger without an exit: the board is out of reach
// then, and the trigger offers it afresh once he stands beside it again.
void CharacterPropsController::OnPhysicsStep() {
    if (!dummyProp) return;
    const Ref<Collider> body = Find<Collider>();
    if (body && body->IsRunning()) return;
    ShowPropsButton(false);
    dummyProp = nullptr;
}

void CharacterPropsController::GetProp(HumanoidBehaiviour kind, bool value) {
    for (const Prop& prop : props) {
        if (prop.behaviour != kind) continue;
        if (value) {
            Mount(prop);
        } else {
            Dismount(prop);
        }
    }
}

void CharacterPropsController::Mount(const Prop& prop) {
    if (prop.mainModel) {
        // Kept so that Dismount can put the model back as it stood.
        TempPos = prop.mainModel->GetTransform().LocalPosition();
        tempRot = prop.mainModel->GetTransform().LocalEulerAngles();
    }
    mainModel = prop.mainModel;
    CurrentPos = prop.RootPlayerPosition;
    currentRot = prop.rootPlayerRotation;
    propObject = prop.propObject;
    speed = prop.speed;
    leftHand = prop.leftHand;
    rightHand = prop.rightHand;
    leftLeg = prop.leftLeg;
    rightLeg = prop.rightLeg;
    if (RidesOnFeet(prop.behaviour)) {
        if (anim) anim->SetBool(SkateBoardHash, true);
        // A repeated mount restarts the wait, so two routines never run side by side.
        if (mounting != RoutineId{}) StopRoutine(mounting);
        mounting = StartRoutine(MountLater(MountDelay));
    }
    ShowAll(prop.BtnOnOff, false);
    if (GetOffBtn) GetOffBtn->SetActive(true);
}

// With both delays at 1, the pick-up gives way to the held prop after one second and riding starts
// after two.
Routine CharacterPropsController::MountLater(float delay) {
    co_await Seconds(delay);
    if (currentProp) {
        currentProp->SetActive(false);
        currentProp->GetTransform().SetParent(GetTransform());
    }
    if (propObject) propObject->SetActive(true);
    isDelayWorking = true;
    co_await Seconds(MountDelay);
    isDelayWorking = false;
    isSkating = true;
    dummyProp = nullptr;
    IsIk = true;
    if (mainModel) mainModel->GetTransform().SetLocalEulerAngles(currentRot);
    // Cleared last: until then Dismount takes its calling-off branch, and from here on it ends a
    // real ride.
    mounting = RoutineId{};
}

void CharacterPropsController::Dismount(const Prop& prop) {
    // Getting off while still getting on calls the mount off: the board goes back where it lay.
    if (mounting != RoutineId{}) {
        StopRoutine(mounting);
        mounting = RoutineId{};
        isDelayWorking = false;
        if (propObject) propObject->SetActive(false);
        // Called off at 0.5 s, the pick-up is still switched on and stays untouched; at 1.5 s it
        // is hidden under the player and has to be detached and shown.
        if (currentProp && !currentProp->IsSwitchedOn()) {
            currentProp->GetTransform().SetParent(nullptr);
            currentProp->SetActive(true);
        }
        if (anim) anim->SetBool(SkateBoardHash, false);
        ShowAll(prop.BtnOnOff, true);
        if (GetOffBtn) GetOffBtn->SetActive(false);
        return;
    }
    if (!isSkating) return;
    if (propObject) propObject->SetActive(false);
    if (mainModel) {
        mainModel->GetTransform().SetLocalPosition(TempPos);
        mainModel->GetTransform().SetLocalEulerAngles(tempRot);
    }
    if (currentProp && propObject) {
        Transform& board = currentProp->GetTransform();
        const Transform& held = propObject->GetTransform();
        // Set while the board is still this object's child, since without a parent the same
        // numbers would mean world space. A prop held at (0, 0.1, 0.2) puts the board at (0, 0.1,
        // -0.8).
        board.SetLocalPosition(held.LocalPosition() + Vec3(0, 0, -1));
        board.SetLocalEulerAngles(held.LocalEulerAngles());
        board.SetParent(nullptr);
        currentProp->SetActive(true);
    }
    currentProp = nullptr;
    IsIk = false;
    // The test relies on the order of the enum's values, so reordering them changes which kinds
    // end the ride here.
    if (prop.behaviour >= HumanoidBehaiviour::SkateBoard && prop.behaviour <= HumanoidBehaiviour::SmallBicycle) {
        if (anim) anim->SetBool(SkateBoardHash, false);
        isSkating = false;
    }
    ShowAll(prop.BtnOnOff, true);
    if (GetOffBtn) GetOffBtn->SetActive(false);
}

void CharacterPropsController::ShowAll(const std::vector<Ref<SceneObject>>& objects, bool on) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(on);
    }
}

void CharacterPropsController::ApplyKinematics(Animator& animator) {
    using enum LimbGoal;
    if (!IsIk) {
        // Starting from 0 again makes the next ride blend in instead of snapping.
        TempWeight = 0;
        for (LimbGoal foot : {LeftFoot, RightFoot}) {
            animator.SetGoalPositionWeight(foot, 0);
            animator.SetGoalRotationWeight(foot, 0);
        }
        return;
    }
    // Grows by the frame time, so the limbs reach their targets fully after about one second at
    // any frame rate.
    TempWeight = std::min(TempWeight + Time::Delta(), 1.0f);
    const auto follow = [&](LimbGoal goal, const Ref<Transform>& to) {
        if (!to) return;
        animator.SetGoalPositionWeight(goal, TempWeight);
        animator.SetGoalRotationWeight(goal, TempWeight);
        animator.SetGoalPosition(goal, to->Position());
        animator.SetGoalRotation(goal, to->Rotation());
    };
    // The left target decides for the pair: without it the right hand is not moved either, and the
    // same holds for the legs below.
    if (leftHand) {
        follow(LeftHand, leftHand);
        follow(RightHand, rightHand);
    }
    if (leftLeg) {
        follow(LeftFoot, leftLeg);
        follow(RightFoot, rightLeg);
    }
}

}  // namespace Game
