#pragma once

#include "game/Game.h"

namespace Game {

/// A robot that folds into a car. Here only its two bodies: the robot that walks and the car it folds into, hidden
/// while the robot stands.
class Transformer final : public Component {
public:
    Ref<SceneObject> robotModel;
    Ref<SceneObject> transformationModel;
};

}  // namespace Game
