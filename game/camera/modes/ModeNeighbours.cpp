#include "game/camera/modes/ModeNeighbours.h"

#include "game/camera/input/InputManager.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/weapons/aiming/TargetManager.h"

namespace Game::Character::Modes::Neighbours {

namespace {

/// The slot's value of kind T when it holds one, written this frame or not.
template <class T>
std::optional<T> LastValue(InputType slot) {
    const Ref<InputManager> hub = InputManager::Existing();
    if (!hub) return std::nullopt;
    const T* value = std::get_if<T>(&hub->GetInput(slot).Value);
    return value ? std::optional<T>(*value) : std::nullopt;
}

template <class T>
std::optional<T> ValidValue(InputType slot) {
    const Ref<InputManager> hub = InputManager::Existing();
    if (!hub || !hub->GetInput(slot).Valid) return std::nullopt;
    return LastValue<T>(slot);
}

}  // namespace

bool InputHubExists() {
    return bool(InputManager::Existing());
}

void FindInputHub() {
    InputManager::Instance();
}

void UpdateInputHub() {
    InputManager::Instance().GameUpdate();
}

std::optional<Vec2> ReadVector(InputType slot) {
    return ValidValue<Vec2>(slot);
}

Vec2 LastVector(InputType slot) {
    return LastValue<Vec2>(slot).value_or(Vec2(0));
}

std::optional<bool> ReadButton(InputType slot) {
    return ValidValue<bool>(slot);
}

Ref<Transform> PlayerTransform() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->Player) return nullptr;
    return interactions->Player->GetTransform();
}

bool PlayerUsesLaser() {
    // No superpower of the motor fires a laser in this game yet, so the shoulder offset never shifts.
    return false;
}

AutoAim ReadAutoAim() {
    const Ref<Weapons::TargetManager> aiming = Weapons::TargetManager::instance;
    if (!aiming) return {};
    return {
        .Use = aiming->UseAutoAim, .Target = aiming->AutoAimTarget, .TargetLocalOffset = aiming->TargetLocalOffset()};
}

}  // namespace Game::Character::Modes::Neighbours
