/*
 * Registers itself as the mask in its object's CanvasRect parts while enabled; disabling clears
 * that entry only if it still names this mask.
 */
#include "engine/canvas/RectMask.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/core/Log.h"

namespace Engine {

void RectMask::OnEnable() {
    CanvasRect* rect = CanvasRect::Of(GetObject());
    if (!rect) return Log::Error("{} clips nothing without a CanvasRect on its object", Path());
    rect->parts->Mask = this;
}

void RectMask::OnDisable() {
    if (CanvasRect* rect = CanvasRect::Of(GetObject()); rect && rect->parts->Mask == this) rect->parts->Mask = nullptr;
}

}  // namespace Engine
