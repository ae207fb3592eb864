/*
 * Copies the chosen parts of one transform's pose to another and, when asked, walks down both
 * trees pairing children by name. Tweak checks the settings and resets the visit counter, then
 * Copy does the work and calls itself for each pair.
 */
#include "game/core/debug/tools/TransformTweaker.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Game::Tools {

void TransformTweaker::Tweak() {
    if (!TargetTransform || !ChangeableTransform) {
        Log::Warning("Not set target transform or changable transform");
        return;
    }
    if (!copyPosition && !copyRotation && !copyScale) {
        Log::Warning("At least one option should be selected in 'what to copy'");
        return;
    }
    counterDepth = 0;
    Copy(*TargetTransform, *ChangeableTransform);
}

void TransformTweaker::Copy(const Transform& source, Transform& destination) {
    if (copyPosition) {
        if (copyLocalValue)
            destination.SetLocalPosition(source.LocalPosition());
        else
            destination.SetPosition(source.Position());
    }
    if (copyRotation) {
        if (copyLocalValue)
            destination.SetLocalRotation(source.LocalRotation());
        else
            destination.SetRotation(source.Rotation());
    }
    if (copyScale) destination.SetLocalScale(source.LocalScale());
    // The counter runs over the whole copy, not per branch. With howDeep 1, the root and its first
    // matched child go on to their children, while later matches get only their own pose.
    if (!recursive || counterDepth > howDeep) return;
    ++counterDepth;
    // Children follow their parent, because moving the parent afterwards would shift world poses
    // already set.
    for (int index = 0; index < destination.ChildCount(); ++index) {
        Transform& child = destination.Child(index);
        const auto& sources = source.Children();
        const auto match =
            std::ranges::find_if(sources, [&](const Transform* other) { return other->Name() == child.Name(); });
        if (match != sources.end()) Copy(**match, child);
    }
}

}  // namespace Game::Tools
