#pragma once

#include <string>

#include "game/Game.h"
#include "game/camera/modes/ModesType.h"

namespace Game {

class AnimationController;
class Player;
class PlayerInitializer;

namespace Weapons {
class WeaponController;
}

/// The set-up record of a player model: its components, and the camera it wants.
class PlayerSetuperHelper final : public Component {
public:
    Ref<Game::Player> Player;
    Ref<Weapons::WeaponController> WeaponController;
    Ref<Game::AnimationController> AnimationController;
    Ref<PlayerInitializer> Initializer;
    Character::Modes::Type CameraModeType = Character::Modes::Type::ThirdPerson;
    std::string CollisionConfigName = "Default";  ///< The camera occlusion set for this body.

    /// Fills the unset references from the model's own components.
    void FindComponents();
};

/// Points the game's managers at a player model.
class PlayerSetuper {
public:
    static void SetUpManagers(PlayerSetuperHelper& helper);
};

}  // namespace Game
