#pragma once

#include <optional>

#include "game/Game.h"
#include "game/character/attack/AttackState.h"

namespace Game {

/// What a driver of the humanoid motor asks of it in one step (`AnimationController::Input`). The driver owns the
/// record; `AnimationController::Move` copies it whole before reading anything.
struct AnimationControllerInput {
    Vec3 camMove;    ///< World space, already relative to the camera; its length is the fraction of full speed.
    Vec3 inputMove;  ///< The raw stick: x sideways, y forward. Read while aiming, super-flying and climbing walls.
    Vec3 lookPos;    ///< World point that the character looks and aims at.
    bool crouch = false;
    bool jump = false;  ///< Also vaults, jumps off walls and cancels a rope flight.
    bool die = false;
    bool reset = false;              ///< Leaves `AnimState::Death`.
    bool smoothAimRotation = false;  ///< Turn towards the look point at 10 x the step time rather than at once.
    bool aimTurn = false;            ///< Carried; the motor does not read it.
    bool sprint = false;
    bool shootRope = false;
    bool fly = false;  ///< Carried; the player keeps its own flying state.
    bool laser = false;
    bool flame = false;
    bool webthrow = false;
    bool ballonthrow = false;
    bool bubblethrow = false;
    /// The attack intent of this step; none for drivers that never fight.
    std::optional<Game::AttackState> AttackState;
};

}  // namespace Game
