#include "engine/render/Quality.h"

#include <array>

#include "engine/math/Scalar.h"

namespace Engine::Quality {

namespace {

// Shadow maps stay at 2048 texels or below: a software rasteriser pays for every one of them.
const std::array<QualityPreset, PresetCount> presets{{
    {0, "Minimal", false, 512, 0, 30, 0.5f},
    {1, "Lowest", false, 512, 0, 40, 0.6f},
    {2, "Lower", false, 512, 0, 50, 0.7f},
    {3, "Basic", true, 512, 25, 50, 0.7f},
    {4, "Modest", true, 1024, 30, 60, 0.75f},
    {5, "Medium", true, 1024, 35, 60, 0.8f},
    {6, "Low", false, 1024, 0, 70, 0.75f},
    {7, "Mid", true, 1024, 40, 100, 0.85f},
    {8, "High", true, 1024, 60, 140, 1.0f},
    {9, "Ultra", true, 2048, 90, 200, 1.0f},
}};

}  // namespace

const QualityPreset& Preset(int index) {
    return presets[Clamp(index, 0, PresetCount - 1)];
}

}  // namespace Engine::Quality
