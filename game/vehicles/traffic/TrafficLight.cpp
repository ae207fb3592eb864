#include "game/vehicles/traffic/TrafficLight.h"

namespace Game::Traffic {

void TrafficLight::OnCreate() {
    // The end colours are shown twice in a row, once in each direction, so each shows half its time per visit.
    LightAndObjects.front().ActiveTime /= 2;
    LightAndObjects.back().ActiveTime /= 2;
    cycleTime = 0;
    for (LightObjects& phase : LightAndObjects) {
        cycleTime += phase.ActiveTime;
        Show(phase, false);
    }
}

void TrafficLight::OnEnable() {
    if (cycleTime <= 0) return;
    const float now = Time::Now();
    const float phaseTime = std::fmod(now, cycleTime);
    const bool evenCycle = static_cast<long>(std::floor(now / cycleTime)) % 2 == 0;
    redPhase = evenCycle == RedFirst;
    float spanEnd = 0;
    for (int k = 0; k < 3; ++k) {
        LightObjects& phase = LightAndObjects[redPhase ? k : 2 - k];
        spanEnd += phase.ActiveTime;
        if (phaseTime < spanEnd || k == 2) {
            ActivateLight(phase.TrafficLight);
            currentSignalLength = spanEnd - phaseTime;
            return;
        }
    }
}

void TrafficLight::OnPhysicsStep() {
    if (currentTrafficLight == TrafficLightColor::None) return;
    if (Time::Now() < lastSignalChangeTime + currentSignalLength) return;
    const int next = static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1);
    if (next >= 0 && next < 3) {
        ActivateLight(static_cast<TrafficLightColor>(next));
    } else {
        // The end colour stays on for its second half; a light switched on part-way through that colour had only
        // the rest of the first half, so the half is reloaded whole to stay in step with the others.
        redPhase = !redPhase;
        currentSignalLength = Phase(currentTrafficLight).ActiveTime;
        lastSignalChangeTime = Time::Now();
    }
}

void TrafficLight::ActivateLight(TrafficLightColor color) {
    if (currentTrafficLight != TrafficLightColor::None) Show(Phase(currentTrafficLight), false);
    LightObjects& phase = Phase(color);
    Show(phase, true);
    currentSignalLength = phase.ActiveTime;
    currentTrafficLight = color;
    lastSignalChangeTime = Time::Now();
}

void TrafficLight::Show(LightObjects& phase, bool on) {
    for (const Ref<SceneObject>& object : phase.Objects) {
        if (object) object->SetActive(on);
    }
}

}  // namespace Game::Traffic
