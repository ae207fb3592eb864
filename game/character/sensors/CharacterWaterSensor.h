#pragma once

#include "game/character/sensors/WaterSensor.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class HitEntity;

/// The water sensor of non-player bodies and ragdolls: four times a second it drowns its body when its head is
/// under the surface.
class CharacterWaterSensor final : public WaterSensor {
public:
    static constexpr float slowUpdateTime = 0.25f;  ///< Seconds of physics time between checks.

    bool CWS_DebugLog = false;
    Ref<ParticleSystem> WaterEffect;  ///< Played when the sensor wakes.
    float DepthForDrowning = 1.6f;    ///< Metres of water above the sensor that drown its body.
    int DrowningDamageMult = 1;

    /// Probes and remembers the body that may drown here.
    void Init(HitEntity& hitEntity);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void SlowUpdate();

    Ref<HitEntity> currentHitEntity;
    SlowUpdateProc slowUpdateProc;
};

}  // namespace Game
