#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/Game.h"

namespace Game::Traffic {

enum class TrafficLightColor { None = -1, Red = 0, Yellow = 1, Green = 2 };

/// One colour of a light: how long it shows and what shows meanwhile, lamps and stop bars.
struct LightObjects {
    TrafficLightColor TrafficLight = TrafficLightColor::None;
    float ActiveTime = 0;  ///< Seconds of game time.
    std::vector<Ref<SceneObject>> Objects;
};

/// One set of lights at a crossroad. It runs on game time alone, so lights with the same times agree without a
/// controller, and one with `RedFirst` set runs the mirror sequence, green while the crossing street has red. The
/// sequence is red, yellow, green, yellow, red, with the first and last colour lasting their whole time.
class TrafficLight : public Component {
public:
    static constexpr std::string_view TrafficObstaclesLayerName = "TrafficPseudoObstacles";

    bool RedFirst = false;
    /// Entry i holds colour i: red, yellow, green.
    std::array<LightObjects, 3> LightAndObjects;

    TrafficLightColor CurrentLight() const { return currentTrafficLight; }
    /// Seconds until the next change.
    float TimeLeft() const { return lastSignalChangeTime + currentSignalLength - Time::Now(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

    void ActivateLight(TrafficLightColor color);
    LightObjects& Phase(TrafficLightColor color) { return LightAndObjects[static_cast<int>(color)]; }
    static void Show(LightObjects& phase, bool on);

    float lastSignalChangeTime = 0;
    TrafficLightColor currentTrafficLight = TrafficLightColor::None;
    float currentSignalLength = 0;
    bool redPhase = true;  ///< Walking up through the colours, from red to green.
    float cycleTime = 0;
};

}  // namespace Game::Traffic
