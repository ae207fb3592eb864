#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"
#include "game/camera/input/panels/ControlsType.h"
#include "game/camera/modes/ModesType.h"

namespace Game {

class AnimationController;
class Player;
class PlayerInitializer;

namespace Weapons {
class WeaponController;
}

/// The set-up record of a player model: its components, the camera it wants and what it can do.
class PlayerSetuperHelper final : public Component {
public:
    Ref<Game::Player> PlayerScript;
    Ref<Weapons::WeaponController> WeaponController;
    Ref<Game::AnimationController> AnimationController;
    Ref<PlayerInitializer> Initializer;
    Character::Modes::Type CameraModeType = Character::Modes::Type::ThirdPerson;
    std::string CollisionConfigName = "Default";  ///< The camera occlusion set for this body.
    bool Rope = false;                            ///< The body can shoot the rope.
    bool SuperFly = false;                        ///< It can fly.
    bool SuperKick = false;                       ///< Carried; the kick's own ability decides.
    /// Vehicle panels on which this body shows a transformation button; any makes it a transformer, which gets into
    /// no vehicle.
    std::vector<ControlsType> TransformationControlsPanels;

    /// Fills the unset references from the model's own components.
    void FindComponents();
};

/// Wires a newly chosen player model into the scene: the camera and the map follow it, it takes over the on-screen
/// controls and displays of the default model, and its model can be swapped while the hand placeholders stay.
class PlayerSetuper {
public:
    static constexpr std::string_view MainPanel = "Canvas/Game/Main/";
    static constexpr std::string_view CharacterControls = "Canvas/Game/Controls/Character/";
    /// The vehicle panels that may carry a transformation button.
    static constexpr ControlsType allControlsPanels[] = {ControlsType::Moto, ControlsType::Car,  ControlsType::Copter,
                                                         ControlsType::Mech, ControlsType::Mech, ControlsType::Tank};

    /// With no interface root given, the game screen's.
    static void SetUpManagers(PlayerSetuperHelper& playerSetupHelperInstance, SceneObject* UIGO = nullptr);
    /// Hands the default model's displays and buttons to the new one and shows the controls of what it can do.
    static void SetUpUI(PlayerSetuperHelper& playerSetupHelperInstance, PlayerSetuperHelper& defaultHelper,
                        SceneObject* UIGO = nullptr);
    /// Makes the new model in the old one's place, moving the weapon and hook placeholders to its hands; the old
    /// model is left for the caller.
    static SceneObject& SwitchModel(PlayerSetuperHelper& playerSetupHelperInstance, const SceneObject& newModelPrefab,
                                    Transform& oldModelInstance);
    /// Replaces the car a transformer folds into.
    static void SwitchTransformationModel(PlayerSetuperHelper& playerSetupHelperInstance,
                                          const SceneObject& NewTransformationModel, Transform& OldTransformationModel);
};

}  // namespace Game
