/*
 * Takes back the newest object in `tmpArray`, which serves as an undo stack, or clears the links
 * of the node it carries.
 */
#include "game/vehicles/traffic/TrafficPointClick.h"

#include "engine/core/Log.h"
#include "game/vehicles/traffic/Node.h"

namespace Game {

Ref<TrafficPointClick> TrafficPointClick::Instance() {
    if (!instance) instance = FindInScene<TrafficPointClick>(Inactive::Include);
    if (!instance) Log::Error("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене");
    return instance;
}

void TrafficPointClick::CtrlZ() {
    if (tmpArray.empty()) return;
    DestroyNow(tmpArray.back());
    tmpArray.pop_back();
    if (tmpArray.empty() || !tmpArray.back()) return;
    const Ref<Transform> parent = tmpArray.back()->GetTransform().Parent();
    if (!parent) return;
    // The object now on top becomes the current node of its kind again, which its parent's name
    // decides, so renaming those parents in the scene breaks this step.
    if (parent->Name() == "VehicleNodes") CarsNode = tmpArray.back();
    if (parent->Name() == "PedestrianNodes") PedestrainNode = tmpArray.back();
}

void TrafficPointClick::ClearLastLinks() {
    if (tmpArray.empty() || !tmpArray.back()) return;
    if (const Ref<Traffic::Node> node = tmpArray.back()->Find<Traffic::Node>()) node->NodeLinks.clear();
}

}  // namespace Game
