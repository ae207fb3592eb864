#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/npc/controllers/HumanoidBehaiviour.h"
#include "game/vehicles/VehicleType.h"

namespace Engine {
class Animator;
}

namespace Game {

/// Marks a ride prop lying in the world, such as a skateboard, that the player may pick up and ride.
class PropPickUpDummy final : public Component {
public:
    Enemy::HumanoidBehaiviour type = Enemy::HumanoidBehaiviour::SkateBoard;
};

/// The ride props of the player: a board picked up from the street is held under his feet, with his hands and feet
/// on it and the motor carrying him at its speed, until he gets off and leaves it lying where he stepped off.
class CharacterPropsController final : public Component {
public:
    /// One kind of ride the player can take, with the prop model he holds and how he stands on it.
    struct Prop {
        std::string name;
        Enemy::HumanoidBehaiviour behaviour = Enemy::HumanoidBehaiviour::SkateBoard;
        Ref<SceneObject> propObject;  ///< The prop held on the player, hidden until he rides.
        Ref<SceneObject> mainModel;   ///< The player's model node, moved onto the prop while riding.
        float speed = 10;             ///< Metres a second when sprinting.
        Vec3 RootPlayerPosition;      ///< Of the model while riding, in its parent's space.
        Vec3 rootPlayerRotation;      ///< Euler angles of the model while riding.
        bool hasIK = false;           ///< Carried for the template.
        Ref<Transform> leftHand, rightHand, leftLeg, rightLeg;  ///< IK targets on the prop.
        std::vector<Ref<SceneObject>> BtnOnOff;                 ///< Controls hidden while riding.
    };

    /// The first one created.
    static inline Ref<CharacterPropsController> instance;

    bool isSkating = false;  ///< Riding a prop; the motor then moves the body itself.
    float speed = 0;         ///< Metres a second of the current prop when sprinting.
    Enemy::HumanoidBehaiviour behaviour = Enemy::HumanoidBehaiviour::Walk;  ///< Of the pick-up in reach.
    Ref<Animator> anim;
    std::vector<Prop> props{Prop{}};
    Ref<SceneObject> GetOffBtn;
    Vehicle::VehicleType type = Vehicle::VehicleType::None;  ///< Carried for the template.
    bool IsIk = false;                                       ///< Hands and feet follow the prop.
    Ref<Transform> leftHand, rightHand, leftLeg, rightLeg;
    Vec3 TempPos, tempRot;        ///< The model's local pose before riding.
    Vec3 CurrentPos, currentRot;  ///< The current prop's riding pose.
    Ref<SceneObject> propObject, mainModel;
    Ref<SceneObject> dummyProp;    ///< The pick-up in reach.
    Ref<SceneObject> currentProp;  ///< The pick-up being ridden, hidden under the player meanwhile.
    bool isDelayWorking = false;   ///< The mount routine is under way.
    float TempWeight = 0;          ///< IK blend, 0 to 1.

    /// Mounts (true) or dismounts (false) the kind in reach.
    void PropHandles(bool value) { GetProp(behaviour, value); }
    void GetProp(Enemy::HumanoidBehaiviour kind, bool value);
    /// The animator's IK pass: hands and feet onto the prop's targets.
    void ApplyKinematics(Animator& animator);
    bool IsMounting() const { return isDelayWorking || mounting != RoutineId{}; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPhysicsStep() override;

    void Mount(const Prop& prop);
    void Dismount(const Prop& prop);
    Routine MountLater(float delay);
    static void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool on);
    static bool RidesOnFeet(Enemy::HumanoidBehaiviour kind);

    RoutineId mounting{};  ///< Of the mount routine while it runs.
};

}  // namespace Game
