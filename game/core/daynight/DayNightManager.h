#pragma once

#include "engine/scene/LayerMask.h"
#include "game/Game.h"
#include "game/core/daynight/DayStatus.h"
#include "game/core/daynight/LightingModes.h"

namespace Engine {
class Light;
class ParticleSystem;
}  // namespace Engine

namespace Game {

class LightMapsManager;
class MaterialModifier;

/// Turns the sun around the scene once every `secondsInDay` and follows it through day, dawn or dusk and night: the
/// sun's colour and the layers it lights, stars and clouds, the scene's lighting set and the glow of lit materials.
/// Its lighting sets and glowing materials live on its own object.
class DayNightManager final : public Component {
public:
    using DayStatus = Game::DayStatus;

    /// Drives the glow of the materials: on at night.
    DayStatus m_Daystatus = DayStatus::Day;
    Ref<Light> DirLight;
    /// What the sun turns around; the sun's own position without one.
    Ref<Transform> RefPoint;

    float t = 0;           ///< Degrees turned this frame.
    float SunAngle = 50;   ///< Degrees of the sun's height along its turn; 0 to 180 is above the horizon.
    float SunAngle1 = 50;  ///< Degrees since the day status last changed, plus 50 at the start: a half-day counter.
    float Daycount = 0;    ///< Completed days.
    float secondsInDay = 60;

    Ref<MaterialModifier> m_MaterialModifier;
    Ref<LightMapsManager> m_LightMapsManager;
    Ref<ParticleSystem> clouds;
    Ref<ParticleSystem> Stars;

    // The sun's colour and the layers it lights in each phase.
    Color DayLightColor = Color::Hex(0xfff0d6);
    LayerMask DayLightMask = LayerMask::All();
    Color NightLightColor = Color::Hex(0x33405c);
    LayerMask NightLightMask = LayerMask::All();
    Color DawnDuskLightColor = Color::Hex(0xffb27a);
    LayerMask DawnDuskLightMask = LayerMask::All();

    /// The stored manager, else the first in the scene; none when there is none.
    static Ref<DayNightManager> Instance();

    /// The phase of a sun angle in degrees: night below 1 and above 180, dawn or dusk within 24 degrees of the
    /// horizon, day between and at exactly 1 and 180.
    static LightingModes PhaseAt(float angle);

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    void TurnSun();
    void CheckPhase();
    void ShowSky(bool stars);

    static inline Ref<DayNightManager> instance;
};

}  // namespace Game
