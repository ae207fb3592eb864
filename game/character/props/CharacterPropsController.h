#pragma once

#include "game/Game.h"

namespace Game {

/// The ride props of the player, such as a skateboard: whether one is ridden, and how fast it goes.
class CharacterPropsController final : public Component {
public:
    /// The first one created.
    static inline Ref<CharacterPropsController> instance;

    bool isSkating = false;  ///< Riding a prop; the motor then moves the body itself.
    float speed = 0;         ///< Metres a second of the current prop when sprinting.

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }
};

}  // namespace Game
