#pragma once

#include <string_view>

#include "game/Game.h"

namespace Game {

/// The camera kit's own touch layer, which the kit presets read on a device. The game plays with its own on-screen
/// controls instead, and this layer carries no controls of its own: every name reads as one that no control answers
/// to, 0 or false, which is what the kit's reads give for an unknown name.
class MobileControls final : public Component {
public:
    /// The stored layer, else the one under the camera root, else a new one there on an object "MobileControls".
    static MobileControls& Instance();

    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    float GetZoom(std::string_view name) const;
    float GetRotation(std::string_view name) const;
    Vec2 GetPan(std::string_view name) const;

private:
    void OnCreate() override { instance = this; }

    static inline Ref<MobileControls> instance;
};

}  // namespace Game
