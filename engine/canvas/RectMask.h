#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

/// Clips everything below its element to the element's rectangle on screen, for pointers too: a scroll view's
/// viewport, a bar's frame. Masks inside masks clip to both. The element's own graphic is not clipped.
class RectMask final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
