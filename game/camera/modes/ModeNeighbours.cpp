#include "game/camera/modes/ModeNeighbours.h"

#include "game/camera/input/InputManager.h"

namespace Game::Character::Modes::Neighbours {

// The input hub, the player's interactions manager and the aiming service join the game in their own time; until
// they do, a camera mode sees no input, no player to fall back on and no auto-aim.

// The hub is made on demand, so a mode always finds one.
bool InputHubExists() {
    return true;
}

void UpdateInputHub() {
    InputManager::Instance().GameUpdate();
}

std::optional<Vec2> ReadVector(InputType) {
    return std::nullopt;
}

Vec2 LastVector(InputType) {
    return Vec2(0);
}

std::optional<bool> ReadButton(InputType) {
    return std::nullopt;
}

Ref<Transform> PlayerTransform() {
    return nullptr;
}

bool PlayerUsesLaser() {
    return false;
}

AutoAim ReadAutoAim() {
    return {};
}

PositionFilter::PositionFilter(int numSamples, float weightCoef)
    : samples(static_cast<std::size_t>(std::max(numSamples, 0)), Vec3(0)), weightCoef(weightCoef) {}

void PositionFilter::AddSample(Vec3 sample) {
    if (samples.empty()) return;
    std::shift_right(samples.begin(), samples.end(), 1);
    samples.front() = sample;
    Vec3 sum(0);
    float weights = 0, weight = 1;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        sum += samples[i] * weight;
        weights += weight;
        weight *= weightCoef;
    }
    value = weights > 0 ? sum / weights : Vec3(0);
}

void PositionFilter::Reset(Vec3 sample) {
    std::ranges::fill(samples, sample);
    AddSample(sample);
}

}  // namespace Game::Character::Modes::Neighbours
