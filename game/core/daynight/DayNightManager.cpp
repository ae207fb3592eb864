/*
 * Advances two angles by the same step each frame and derives the rest from them. `SunAngle` runs
 * through the full circle and picks the phase, which sets the light, the stars or clouds and the
 * lighting set. `SunAngle1` runs through half a circle and flips the day status, which sets the
 * glow of the materials.
 */
#include "game/core/daynight/DayNightManager.h"

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/daynight/LightMapsManager.h"
#include "game/core/daynight/MaterialModifier.h"

namespace Game {

Ref<DayNightManager> DayNightManager::Instance() {
    if (!instance) instance = FindInScene<DayNightManager>();
    return instance;
}

LightingModes DayNightManager::PhaseAt(float angle) {
    if (angle < 1 || angle > 180) return LightingModes::Night;
    // The bounds are exclusive, so 24.9 is dawn while exactly 25 and 157 fall through to day.
    if ((angle > 1 && angle < 25) || (angle > 157 && angle < 180)) return LightingModes::DawnDusk;
    return LightingModes::Day;
}

void DayNightManager::OnFirstFrame() {
    m_MaterialModifier = GetObject().Find<MaterialModifier>();
    m_LightMapsManager = GetObject().Find<LightMapsManager>();
    // Both angles start equal, so the first flip to night comes as the sun passes 180, after 130
    // degrees of turning. At 60 seconds a day that is 6 degrees a second, or about 22 seconds.
    SunAngle = SunAngle1 = 50;
    // Later toggles happen only when the status flips, so the materials are brought in line with
    // the starting status here.
    if (m_MaterialModifier) m_MaterialModifier->Toggle(m_Daystatus);
    CheckPhase();
}

void DayNightManager::OnFrame() {
    // A day without length holds the sun rather than turning it by an infinite angle.
    t = secondsInDay > 0 ? Time::Delta() * 360 / secondsInDay : 0;
    SunAngle += t;
    SunAngle1 += t;
    if (SunAngle >= 360) {
        SunAngle = 0;
        Daycount += 1;
    }
    // Needs this frame's `t`, so it comes after the step is computed.
    TurnSun();
    if (SunAngle1 > 180) {
        SunAngle1 = 0;
        m_Daystatus = m_Daystatus == DayStatus::Day ? DayStatus::Night : DayStatus::Day;
        if (m_MaterialModifier) m_MaterialModifier->Toggle(m_Daystatus);
    }
    CheckPhase();
}

void DayNightManager::TurnSun() {
    if (!DirLight) return;
    Transform& sun = DirLight->GetTransform();
    const Vec3 pivot = RefPoint ? RefPoint->Position() : sun.Position();
    // One turn is applied to both the offset from the pivot and the rotation, so the light keeps
    // facing the pivot the same way. Without a `RefPoint` the offset is zero and only the rotation
    // changes.
    const Quat turn = AngleAxis(t, Axis::Right);
    sun.SetPose(pivot + turn * (sun.Position() - pivot), turn * sun.Rotation());
}

void DayNightManager::CheckPhase() {
    const LightingModes phase = PhaseAt(SunAngle);
    if (DirLight) {
        DirLight->CullingMask = phase == LightingModes::Night      ? NightLightMask
                                : phase == LightingModes::DawnDusk ? DawnDuskLightMask
                                                                   : DayLightMask;
        DirLight->Color = phase == LightingModes::Night      ? NightLightColor
                          : phase == LightingModes::DawnDusk ? DawnDuskLightColor
                                                             : DayLightColor;
    }
    ShowSky(phase != LightingModes::Day);
    if (m_LightMapsManager) m_LightMapsManager->Switch(phase);
}

/// Stars in the dark and twilight, clouds by day.
void DayNightManager::ShowSky(bool stars) {
    ParticleSystem* shown = stars ? Stars.Get() : clouds.Get();
    ParticleSystem* hidden = stars ? clouds.Get() : Stars.Get();
    // This runs every frame, so the playing checks keep a system from being stopped or restarted
    // while the phase stays the same.
    if (hidden && hidden->IsPlaying()) hidden->Stop(true, true);
    if (shown && !shown->IsPlaying()) shown->Play(true);
}

}  // namespace Game
