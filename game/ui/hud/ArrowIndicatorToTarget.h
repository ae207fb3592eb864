#pragma once

#include "game/Game.h"

namespace Game {

/// A 3D arrow that points at the target it was given, for scene events that want to show the way.
class ArrowIndicatorToTarget final : public Component {
public:
    Ref<SceneObject> arrow;
    Ref<Transform> target;

    /// Set on its first frame; none before.
    static Ref<ArrowIndicatorToTarget> Instance() { return instance; }

    void AssigTargetAndIndicate(const Ref<Transform>& newTarget);
    /// Shows itself, pointing at the target it had.
    void AssigTargetAndIndicate();

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    static inline Ref<ArrowIndicatorToTarget> instance;
};

/// Marks the quest viewer of the interface; it has no behaviour of its own.
class QuestViewer final : public Component {
public:
    /// The viewer in the scene, found on first use.
    static Ref<QuestViewer> Instance() {
        if (!_instance) _instance = FindInScene<QuestViewer>(Inactive::Include);
        return _instance;
    }

private:
    static inline Ref<QuestViewer> _instance;
};

}  // namespace Game
