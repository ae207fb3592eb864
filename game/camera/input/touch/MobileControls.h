#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/JsonValue.h"
#include "game/Game.h"
#include "game/camera/input/touch/BaseControl.h"
#include "game/camera/input/touch/SimTouch.h"

namespace Game {

/// The camera kit's own touch layer: a small touch tracker and the kit controls on its object (sticks, camera-drag
/// panels, buttons, pinch zoom, two-finger rotate and pan), each answering to one or two input names. The kit presets
/// read it on a device. Layouts of controls are JSON resources "Config/MobileLayouts/" + name + "Layout".
class MobileControls final : public Component {
public:
    /// The stored layouts.
    enum class Layout { Empty = 0, FPS = 1, Orbit = 2, RPG = 3, RTS = 4, ThirdPerson = 5 };
    enum class ControlPriority { Pan = 0, ZoomRotate = 1 };

    static constexpr int TrackedTouches = 2;

    ControlPriority controlPriority = ControlPriority::Pan;  ///< Kept with the layer; nothing consults it.
    int LeftPanelIndex = 0;
    int RightPanelIndex = 0;

    /// The stored layer, else the one under the camera root, else a new one there on an object "MobileControls".
    static MobileControls& Instance();

    /// For a stick or camera panel answering to the name: x for its first name, y for its second; else 0.
    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    /// 0 while a pan is under way.
    float GetZoom(std::string_view name) const;
    float GetRotation(std::string_view name) const;
    /// The pan point of a pan control that pans (4 operations or more), which silences zoom and rotation; else zero.
    Vec2 GetPan(std::string_view name);

    /// Replaces the controls with the stored layout's; a missing or empty layout, or one that cannot be read, leaves
    /// them as they are. Says whether it replaced them.
    bool LoadLayout(Layout layout);
    /// The layout object of the current controls, keyed by their indices.
    JsonObject Serialize() const;
    /// Replaces the controls with those of a layout object; throws `JsonError`, leaving them, when one cannot be read.
    void Deserialize(const JsonObject& layout);

    // Layout editing.
    BaseControl& CreateButton(const std::string& name);
    BaseControl& CreateZoom(const std::string& name);
    BaseControl& CreateRotation(const std::string& name);
    BaseControl& CreatePan(const std::string& name);
    /// A stick or camera panel on that side, in place of the one there.
    BaseControl& CreateMasterControl(ControlType type, ControlSide side);
    /// A stick (for any kind but the camera panel) or camera panel added as a layout adds it: ready to read its
    /// object, on no side in particular and answering to no name yet.
    BaseControl& DeserializeMasterControl(ControlType type);
    void RemoveMasterControl(ControlSide side);
    void RemoveControl(BaseControl& control);
    static void DuplicateBasicValues(const BaseControl& from, BaseControl& to);
    static void DuplicateButtonValues(const BaseControl& from, BaseControl& to);

    /// The first control in order answering to the name; null for none.
    BaseControl* TryGetControl(std::string_view name) const;
    /// In update, drawing and lookup order.
    std::vector<BaseControl*> GetControls() const;
    bool IsPanning() const { return isPanning; }
    TouchProcessor* Touches() const { return touchProcessor.get(); }

private:
    /// Before the camera manager, whose presets read the controls in the same frame.
    int Priority() const override { return -50; }
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void Init();
    void SortControls();
    template <class Kind>
    Kind& AddControl(const std::string& name);
    BaseControl* AddOfType(int type);
    template <class Kind>
    const Kind* Answering(std::string_view name) const;

    static inline Ref<MobileControls> instance;

    std::shared_ptr<TouchProcessor> touchProcessor;
    std::vector<Ref<BaseControl>> controls;  ///< Sorted by priority, in component order among equals.
    bool isPanning = false;
};

}  // namespace Game
