#pragma once

namespace Game {

/// What a water or surface sensor found around its body.
struct SurfaceStatePack {
    bool AboveGround = false;  ///< A surface other than water lies within the probe below.
    bool AboveWater = false;   ///< A water surface lies within the probe below, and the body is not in water.
    bool InWater = false;      ///< The body is inside at least one water volume.

    void SetTypePack(bool aboveGround, bool aboveWater, bool inWater) {
        AboveGround = aboveGround;
        AboveWater = aboveWater;
        InWater = inWater;
    }
};

}  // namespace Game
