#include "engine/core/Screen.h"

#include <algorithm>

namespace Engine::Screen {
namespace {

struct Metrics {
    int Width = 0;      ///< Pixels.
    int Height = 0;     ///< Pixels.
    float Density = 0;  ///< Dots per inch.
};

Metrics& Current() {
    static Metrics metrics;
    return metrics;
}

}  // namespace

int Width() {
    return Current().Width;
}
int Height() {
    return Current().Height;
}
float DotsPerInch() {
    return Current().Density;
}

void SetSize(int width, int height) {
    Current().Width = std::max(width, 0);
    Current().Height = std::max(height, 0);
}

// A platform that cannot tell reports nonsense as often as 0; both mean "unknown" to the readers.
void SetDotsPerInch(float dotsPerInch) {
    Current().Density = dotsPerInch > 0 ? dotsPerInch : 0;
}

}  // namespace Engine::Screen
