/*
 * Runs the touch layer: one registered instance feeds the platform's touches to a shared tracker,
 * updates and draws its controls in priority order, and answers queries by input name. A query
 * goes through TryGetControl to the first control with that name and reads the result the control
 * left in its last update. Layouts are read and written as JSON, with Deserialize replacing the
 * whole set of controls, while the Create methods add single ones. GetPan also decides whether
 * GetZoom and GetRotation report anything, so the order of these queries matters.
 */
#include "game/camera/input/touch/MobileControls.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/PlatformInput.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/input/touch/GestureControls.h"
#include "game/camera/input/touch/KitButton.h"
#include "game/camera/input/touch/StickControls.h"
#include "game/core/camera/CameraInstance.h"

namespace Game {

namespace {

constexpr const char* LayoutFolder = "Config/MobileLayouts/";
// Indexed by the value of Layout, so the order here must match that enum. Index 3 gives
// "Config/MobileLayouts/RPGLayout".
constexpr const char* LayoutNames[] = {"Empty", "FPS", "Orbit", "RPG", "RTS", "ThirdPerson"};

bool AnswersTo(const BaseControl& control, std::string_view name) {
    return control.InputKey0 == name || control.InputKey1 == name;
}

}  // namespace

MobileControls& MobileControls::Instance() {
    if (!instance) instance = CameraInstance::CreateInstance<MobileControls>("MobileControls");
    return *instance;
}

void MobileControls::OnCreate() {
    isPanning = false;
    Init();
}

void MobileControls::OnDestroy() {
    // An idle second layer must not unregister the active one when it goes.
    if (instance == this) instance = nullptr;
}

// Called again every frame, so it must be cheap to repeat. That repetition also lets an idle layer
// take over once the registered one has been destroyed and cleared instance. The tracker's
// existence marks the set-up as done.
void MobileControls::Init() {
    if (instance && instance != this) return;
    const bool first = !touchProcessor;
    instance = this;
    if (!first) return;
    touchProcessor = std::make_shared<TouchProcessor>(TrackedTouches);
    SortControls();
    for (BaseControl* control : GetControls()) control->Init(touchProcessor);
}

void MobileControls::SortControls() {
    controls.clear();
    for (const Ref<BaseControl>& control : FindAll<BaseControl>()) controls.push_back(control);
    // Higher priority first; a stable sort keeps controls of equal priority in the order they stand on the object.
    std::ranges::stable_sort(controls, std::greater<>(), [](const Ref<BaseControl>& c) { return c->Priority; });
}

// The list holds references whose controls may have been destroyed meanwhile; those are skipped.
// The result is a separate vector, so callers may change the controls list while walking it.
std::vector<BaseControl*> MobileControls::GetControls() const {
    std::vector<BaseControl*> live;
    for (const Ref<BaseControl>& control : controls) {
        if (control) live.push_back(control.Get());
    }
    return live;
}

void MobileControls::OnFrame() {
    Init();
    // A second layer stays idle while the first is registered.
    if (instance != this || !touchProcessor) return;
    // The tracker moves on before any control looks at it, so all controls of a frame see the same
    // touches.
    touchProcessor->Update(PlatformInput::Touches(), Time::RealDelta());
    for (BaseControl* control : GetControls()) {
        if (control->IsEnabled()) control->GameUpdate();
    }
}

void MobileControls::OnAfterFrame() {
    if (instance != this) return;
    Overlay& overlay = World::Get<RenderSystem>().Overlay();
    for (BaseControl* control : GetControls()) {
        if (control->IsEnabled()) control->Draw(overlay);
    }
}

// When several controls share a name, the first in priority order answers and hides the rest.
BaseControl* MobileControls::TryGetControl(std::string_view name) const {
    for (BaseControl* control : GetControls()) {
        if (AnswersTo(*control, name)) return control;
    }
    return nullptr;
}

// The kind is checked only after the lookup by name. If a stick of priority 2 and a button of
// priority 1 share a name, a button query finds the stick, the cast gives null, and the button is
// not tried.
template <class Kind>
const Kind* MobileControls::Answering(std::string_view name) const {
    return dynamic_cast<const Kind*>(TryGetControl(name));
}

float MobileControls::GetAxis(std::string_view name) const {
    const BaseControl* control = TryGetControl(name);
    if (!control || (control->Type() != ControlType::Stick && control->Type() != ControlType::CameraPanel)) return 0;
    const Vec2 axis = control->GetInputAxis();
    // The first key reads the horizontal part and the second the vertical; a name set as both keys
    // reads x.
    return control->InputKey0 == name ? axis.x : axis.y;
}

bool MobileControls::GetButton(std::string_view name) const {
    const auto* button = Answering<Kit::Button>(name);
    return button && button->IsPressed();
}

bool MobileControls::GetButtonDown(std::string_view name) const {
    const auto* button = Answering<Kit::Button>(name);
    return button && button->State == Kit::Button::ButtonState::Begin;
}

bool MobileControls::GetButtonUp(std::string_view name) const {
    const auto* button = Answering<Kit::Button>(name);
    return button && button->State == Kit::Button::ButtonState::End;
}

float MobileControls::GetZoom(std::string_view name) const {
    // The flag is whatever the latest GetPan call left, so a caller that wants a pan to suppress
    // zoom in the same frame has to ask for the pan first.
    if (isPanning) return 0;
    const auto* zoom = Answering<Kit::Zoom>(name);
    return zoom && zoom->Active ? zoom->ZoomDelta : 0;
}

float MobileControls::GetRotation(std::string_view name) const {
    if (isPanning) return 0;
    const auto* rotate = Answering<Kit::Rotate>(name);
    return rotate && rotate->Active ? rotate->RotateAngle : 0;
}

Vec2 MobileControls::GetPan(std::string_view name) {
    const auto* pan = Answering<Kit::Pan>(name);
    // Two fingers must build the count up to 4 by moving together, while a single finger is given
    // 4 at once. The flag is rewritten on each call, so asking for a name without a pan control
    // clears it.
    isPanning = pan && pan->Active && pan->Operations >= 4;
    return isPanning ? pan->PanPosition : Vec2(0);
}

bool MobileControls::LoadLayout(Layout layout) {
    const auto index = static_cast<std::size_t>(layout);
    // The cast to an unsigned type turns a negative value into a huge one, so this one test covers
    // both ends.
    if (index >= std::size(LayoutNames)) return false;
    const std::string resource = std::string(LayoutFolder) + LayoutNames[index] + "Layout";
    const std::optional<std::string> text = Resources::LoadText(resource);
    if (!text) return false;
    try {
        const JsonValue document = ParseJson(*text);
        if (!document.IsObject()) {
            Log::Error("The touch layout {} cannot be read: it holds no object of controls", resource);
            return false;
        }
        // An empty layout is refused before Deserialize, which would otherwise remove the present
        // controls and add none.
        if (document.AsObject().empty()) return false;
        Deserialize(document.AsObject());
        return true;
    } catch (const JsonError& error) {
        Log::Error("The touch layout {} cannot be read: {}", resource, error.what());
        return false;
    }
}

JsonObject MobileControls::Serialize() const {
    JsonObject layout;
    int index = 0;
    for (const BaseControl* control : GetControls()) {
        JsonObject entry;
        control->SerializeJSON(entry);
        // Keys are running numbers in priority order, "0", "1" and so on; Deserialize reads only
        // the values.
        layout[std::to_string(index++)] = JsonValue(std::move(entry));
    }
    return layout;
}

// None and numbers outside the enum give null, which Deserialize takes as an entry to skip, not as
// an error.
BaseControl* MobileControls::AddOfType(int type) {
    switch (static_cast<ControlType>(type)) {
        case ControlType::Stick:
        case ControlType::CameraPanel: return &DeserializeMasterControl(static_cast<ControlType>(type));
        case ControlType::Button: return &GetObject().Add<Kit::Button>();
        case ControlType::Zoom: return &GetObject().Add<Kit::Zoom>();
        case ControlType::Rotate: return &GetObject().Add<Kit::Rotate>();
        case ControlType::Pan: return &GetObject().Add<Kit::Pan>();
        case ControlType::None: break;
    }
    return nullptr;
}

// All or nothing: the new controls are built beside the old ones, which go only after the last
// entry has been read. If an entry throws, the layer keeps its former controls.
void MobileControls::Deserialize(const JsonObject& layout) {
    if (!touchProcessor) touchProcessor = std::make_shared<TouchProcessor>(TrackedTouches);
    // Taken before anything is added, so that it names just the controls to be replaced.
    const std::vector<BaseControl*> old = GetControls();
    std::vector<Ref<BaseControl>> added;
    try {
        for (const auto& member : layout) {
            if (!member.Value.IsObject()) throw JsonError("A touch control is not an object");
            const JsonObject& entry = member.Value.AsObject();
            BaseControl* control = AddOfType(LayoutValues::Integer(entry, "Type"));
            if (!control) continue;
            added.emplace_back(control);
            control->Init(touchProcessor);
            control->DeserializeJSON(entry);
            // A stored claim names a finger of the session that wrote the layout: the control starts unclaimed.
            control->TouchIndex = control->TouchIndexAux = -1;
        }
    } catch (...) {
        // The controls built so far are already components on the object and must be destroyed
        // before the error is passed on.
        for (const Ref<BaseControl>& control : added) DestroyNow(control);
        throw;
    }
    LeftPanelIndex = RightPanelIndex = 0;
    for (BaseControl* control : old) DestroyNow(Ref<BaseControl>(control));
    controls = std::move(added);
    std::ranges::stable_sort(controls, std::greater<>(), [](const Ref<BaseControl>& c) { return c->Priority; });
}

// The control gets its tracker even when the layer has not been initialised yet. It is sorted by
// the priority it has at this moment; a Priority changed afterwards affects the order only when
// the list is next sorted.
template <class Kind>
Kind& MobileControls::AddControl(const std::string& name) {
    Kind& control = GetObject().Add<Kind>();
    if (!touchProcessor) touchProcessor = std::make_shared<TouchProcessor>(TrackedTouches);
    control.Init(touchProcessor);
    control.InputKey0 = name;
    controls.emplace_back(control);
    std::ranges::stable_sort(controls, std::greater<>(), [](const Ref<BaseControl>& c) { return c->Priority; });
    return control;
}

BaseControl& MobileControls::CreateButton(const std::string& name) {
    return AddControl<Kit::Button>(name);
}

BaseControl& MobileControls::CreateZoom(const std::string& name) {
    return AddControl<Kit::Zoom>(name);
}

BaseControl& MobileControls::CreateRotation(const std::string& name) {
    return AddControl<Kit::Rotate>(name);
}

BaseControl& MobileControls::CreatePan(const std::string& name) {
    return AddControl<Kit::Pan>(name);
}

BaseControl& MobileControls::DeserializeMasterControl(ControlType type) {
    // The cast gives both branches a common type; a panel and a stick share only their bases.
    BaseControl& control = type == ControlType::CameraPanel
                               ? static_cast<BaseControl&>(GetObject().Add<Kit::CameraPanel>())
                               : GetObject().Add<Kit::Stick>();
    if (!touchProcessor) touchProcessor = std::make_shared<TouchProcessor>(TrackedTouches);
    control.Init(touchProcessor);
    return control;
}

BaseControl& MobileControls::CreateMasterControl(ControlType type, ControlSide side) {
    // Has to come before the new control is added: a fresh control starts on the left side, so
    // removing afterwards could take it away as well.
    RemoveMasterControl(side);
    BaseControl& control = type == ControlType::CameraPanel
                               ? static_cast<BaseControl&>(AddControl<Kit::CameraPanel>(""))
                               : AddControl<Kit::Stick>("");
    control.Side = side;
    return control;
}

void MobileControls::RemoveMasterControl(ControlSide side) {
    // Walks the copy from GetControls, because RemoveControl erases from the member list.
    for (BaseControl* control : GetControls()) {
        const bool master = control->Type() == ControlType::Stick || control->Type() == ControlType::CameraPanel;
        if (master && control->Side == side) RemoveControl(*control);
    }
}

// Drops the control from the list before destroying it; the caller's reference must not be used
// afterwards.
void MobileControls::RemoveControl(BaseControl& control) {
    const Ref<BaseControl> doomed(&control);
    std::erase(controls, doomed);
    DestroyNow(doomed);
}

void MobileControls::DuplicateBasicValues(const BaseControl& from, BaseControl& to) {
    to.Position = from.Position;
    to.Size = from.Size;
}

// Copies place, toggle mode and textures. Input names, priority, hold settings and
// InvalidateOnDrag keep the target's values. If either control is not a button, only position,
// size and the ratio flag are copied.
void MobileControls::DuplicateButtonValues(const BaseControl& from, BaseControl& to) {
    DuplicateBasicValues(from, to);
    to.PreserveTextureRatio = from.PreserveTextureRatio;
    const auto* source = dynamic_cast<const Kit::Button*>(&from);
    auto* target = dynamic_cast<Kit::Button*>(&to);
    if (!source || !target) return;
    target->Toggle = source->Toggle;
    target->TextureDefault = source->TextureDefault;
    target->TexturePressed = source->TexturePressed;
}

}  // namespace Game
