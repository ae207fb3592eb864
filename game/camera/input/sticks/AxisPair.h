#pragma once

#include <string>

#include "engine/canvas/CanvasSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/World.h"
#include "game/Game.h"
#include "game/camera/input/sticks/AxisOption.h"

namespace Game {

/// The one or two named virtual axes that a stick or pad owns: registered while it is enabled, written while it is
/// touched, removed when it is disabled.
struct AxisPair {
    bool useX = false;
    bool useY = false;
    VirtualAxis horizontalVirtualAxis;
    VirtualAxis verticalVirtualAxis;

    /// Registers the axes that the choice uses, under these names, replacing earlier registrations.
    void Register(AxisOption axes, const std::string& horizontalName, const std::string& verticalName) {
        useX = axes == AxisOption::Both || axes == AxisOption::OnlyHorizontal;
        useY = axes == AxisOption::Both || axes == AxisOption::OnlyVertical;
        if (useX) horizontalVirtualAxis.Register(horizontalName);
        if (useY) verticalVirtualAxis.Register(verticalName);
    }

    /// x to the horizontal axis and y to the vertical one, each only when used.
    void Set(Vec2 value) {
        if (useX) horizontalVirtualAxis.Set(value.x);
        if (useY) verticalVirtualAxis.Set(value.y);
    }

    void Remove() {
        horizontalVirtualAxis.Remove();
        verticalVirtualAxis.Remove();
    }

    /// A point moved onto `target`, keeping `keep`'s coordinate along an axis that is not used.
    Vec3 Restricted(Vec3 target, Vec3 keep) const {
        return {useX ? target.x : keep.x, useY ? target.y : keep.y, target.z};
    }
};

/// The size of the screen that pointers come from, in pixels.
inline Vec2 ScreenPixels() {
    const PixelSize size = World::Get<CanvasSystem>().ScreenSize();
    return {static_cast<float>(size.Width), static_cast<float>(size.Height)};
}

/// The direction from `from` to `to`, or zero for points closer than a negligible length.
inline Vec3 DirectionBetween(Vec3 from, Vec3 to) {
    return Normalized(to - from);
}

}  // namespace Game
