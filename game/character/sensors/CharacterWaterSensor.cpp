#include "game/character/sensors/CharacterWaterSensor.h"

#include "engine/render/ParticleSystem.h"
#include "game/character/damage/HitEntity.h"

namespace Game {

void CharacterWaterSensor::OnCreate() {
    WaterSensor::OnCreate();
    if (WaterEffect) WaterEffect->Play();
    slowUpdateProc =
        SlowUpdateProc(SlowUpdateProc::SlowUpdateDelegate(this, &CharacterWaterSensor::SlowUpdate), slowUpdateTime);
}

void CharacterWaterSensor::Init(HitEntity& hitEntity) {
    CheckSurface();
    currentHitEntity = hitEntity;
}

void CharacterWaterSensor::OnPhysicsStep() {
    CheckSurface();
    slowUpdateProc.ProceedOnPhysicsStep();
}

void CharacterWaterSensor::SlowUpdate() {
    if (!currentHitEntity) return;
    HitEntity& body = *currentHitEntity;
    // The surface height stays at the last volume entered, so out of every volume the body is out of the water, even
    // on ground lower than that water.
    if (!InWater() || GetTransform().Position().y + DepthForDrowning > waterHeight) {
        body.IsInWater = false;
    } else {
        body.Drowning(waterHeight - DepthForDrowning, 1);
    }
}

}  // namespace Game
