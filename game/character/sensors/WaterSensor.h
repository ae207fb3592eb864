#pragma once

#include "game/Game.h"
#include "game/character/sensors/SurfaceStatePack.h"

namespace Engine {
class Collider;
}

namespace Game {

/// Counts the water volumes that its trigger is inside. A volume's origin is its surface.
class WaterSensor : public Component {
public:
    static constexpr float defaultSurfaceHeight = -1000;
    /// The layer named "Water", resolved when the first sensor wakes.
    static inline int WaterLayerNumber = -1;

    bool DebugLog = false;         ///< Log the volumes entered and left.
    Ref<Collider> sensorCollider;  ///< The trigger; the component's own collider when not set.

    virtual void Init() { CheckSurface(); }
    /// Forgets every volume, as for a body taken anew from a pool.
    virtual void Reset();

    bool InWater() const { return currSurfaceStatePack.InWater; }
    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    /// World height of the water surface, or `defaultSurfaceHeight` before any was seen.
    float CurrWaterSurfaceHeight() const { return waterHeight; }
    /// The water volumes the trigger is inside now.
    int WaterTriggersCount() const { return waterTriggersCount; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override { gameIsStarted = true; }
    void OnEnable() override;
    void OnPhysicsStep() override { CheckSurface(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    virtual void CheckSurface() { currSurfaceStatePack.InWater = waterTriggersCount > 0; }

    float waterHeight = defaultSurfaceHeight;  ///< World y of the surface.
    SurfaceStatePack currSurfaceStatePack;
    int waterTriggersCount = 0;
    Ref<Collider> lastEnteredTrigger;
    bool gameIsStarted = false;

private:
    /// Before the motor that reads it.
    int Priority() const override { return -20; }
};

}  // namespace Game
