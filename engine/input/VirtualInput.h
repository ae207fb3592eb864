#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/System.h"

namespace Engine {

/// Named axes and buttons that on-screen controls write and game code reads. Several controls may register the same
/// name: an axis reads the registration furthest from 0, a button is held while any of its registrations presses
/// it, and removing one registration leaves the others. An unknown axis reads 0 and an unknown button false.
///
/// A button's edges belong to frames: "went down" and "went up" hold from the change until the frame hooks have
/// run, so a change made by a pointer event is seen by that frame's hooks, and one made later by the next frame's.
/// A press lasts through at least one frame's hooks and one physics step (a frame, while the game is paused), so the
/// shortest tap reaches readers of both kinds; a release that comes sooner waits.
class VirtualInputSystem final : public System {
public:
    using Id = std::uint32_t;

    Id AddAxis(std::string_view name);
    void SetAxis(Id axis, float value);
    void RemoveAxis(Id axis);

    Id AddButton(std::string_view name);
    void Press(Id button);
    void Release(Id button);
    /// A registration that pressed lets go.
    void RemoveButton(Id button);

    float Axis(std::string_view name) const;
    bool HasAxis(std::string_view name) const;
    bool IsHeld(std::string_view name) const;
    bool WentDown(std::string_view name) const;
    bool WentUp(std::string_view name) const;
    bool HasButton(std::string_view name) const;

private:
    struct AxisRegistration {
        Id Owner;
        float Value = 0;
    };

    struct NamedAxis {
        std::string Name;
        std::vector<AxisRegistration> Registrations;
    };

    struct ButtonRegistration {
        Id Owner;
        bool Pressing = false;
    };

    struct NamedButton {
        std::string Name;
        std::vector<ButtonRegistration> Registrations;
        bool Held = false;
        bool ReleaseWaiting = false;  ///< Let go of, but not yet seen by both kinds of reader.
        bool SeenByFrame = false;     ///< Since it went down, frame hooks have run...
        bool SeenByStep = false;      ///< ...and a physics step.
        std::uint64_t DownEpoch = 0;
        std::uint64_t UpEpoch = 0;
    };

    void EndStep() override;
    void AfterFrameHooks() override;

    NamedAxis* FindAxis(std::string_view name);
    const NamedAxis* FindAxis(std::string_view name) const;
    NamedButton* FindButton(std::string_view name);
    const NamedButton* FindButton(std::string_view name) const;
    AxisRegistration* FindRegistration(Id axis);
    /// With the name it belongs to.
    std::pair<NamedButton*, ButtonRegistration*> FindRegistrationOf(Id button);
    void Refresh(NamedButton& button);
    void LetGo(NamedButton& button);

    std::vector<NamedAxis> axes;
    std::vector<NamedButton> buttons;
    /// Counts the frames' hook phases; an edge is seen while the count is the one it happened in.
    std::uint64_t epoch = 1;
};

/// A control's registration of a named virtual axis. A copy starts unregistered, so a component that holds one can be
/// copied from a template; it is removed with the handle.
class VirtualAxis {
public:
    VirtualAxis() = default;
    VirtualAxis(const VirtualAxis&) {}
    VirtualAxis& operator=(const VirtualAxis&) = delete;
    ~VirtualAxis() { Remove(); }

    /// Replaces any earlier registration of this handle. Starts at 0.
    void Register(std::string_view name);
    void Set(float value);
    void Remove();
    bool IsRegistered() const { return id != 0; }

private:
    VirtualInputSystem::Id id = 0;
};

/// A control's registration of a named virtual button. Copies start unregistered; removing it lets go.
class VirtualButton {
public:
    VirtualButton() = default;
    VirtualButton(const VirtualButton&) {}
    VirtualButton& operator=(const VirtualButton&) = delete;
    ~VirtualButton() { Remove(); }

    void Register(std::string_view name);
    void Press();
    void Release();
    void Remove();
    bool IsRegistered() const { return id != 0; }

private:
    VirtualInputSystem::Id id = 0;
};

/// What game code reads.
namespace VirtualInput {
float Axis(std::string_view name);
bool IsHeld(std::string_view name);
bool WentDown(std::string_view name);
bool WentUp(std::string_view name);
}  // namespace VirtualInput

}  // namespace Engine
