#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// How the engine's systems reach the private hooks of an object's components.
class Hooks {
public:
    enum class Touch { Enter, Stay, Exit };

    /// Each call is guarded, and delivery stops when the receiver is switched off.
    static void SendTrigger(SceneObject& receiver, Touch touch, Collider& other);
    static void SendContact(SceneObject& receiver, Touch touch, const Contact& contact);

    /// False once every component of the object is known not to override the hook.
    static bool IsTaken(const SceneObject& receiver, Hook hook);

    static void SendPause(SceneObject& receiver, bool paused);
    static void SendQuit(SceneObject& receiver);
    static void SendMoved(SceneObject& receiver);
    static void SendReparented(SceneObject& receiver);
    static void SendLayerChanged(SceneObject& receiver);

private:
    static void SendToCreated(SceneObject& receiver, const auto& call);
    static void SendToRunning(SceneObject& receiver, void (Component::*hook)());
};

}  // namespace Engine
