/*
 * Answers queries about named axes and buttons from state that Update stores once a frame. Update
 * reads the input system's keys, mouse delta and wheel, works out each axis's raw and smoothed
 * value, and shifts each button's held flag into the previous one. The queries only look names up
 * in those results, so a newly bound name reads 0 or false until the next Update.
 */
#include "engine/input/InputBindings.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"

namespace Engine {
namespace {

// A slot left at Key::None must count as up, whatever has been reported for that code.
bool Held(const InputSystem& input, Key key) {
    return key != Key::None && input.IsKeyHeld(key);
}

/// The value furthest from 0 among those of `name`; the first one of equal size wins.
template <class Values, class Read>
float Strongest(const Values& values, std::string_view name, Read read) {
    float strongest = 0;
    for (const auto& state : values) {
        // The sign survives the comparison: -0.8 and 0.5 give -0.8. A name without a match keeps
        // the initial 0.
        if (state.Binding.Name == name && std::abs(read(state)) > std::abs(strongest)) strongest = read(state);
    }
    return strongest;
}

}  // namespace

void InputBindings::Bind(AxisBinding binding) {
    axes.push_back({std::move(binding)});
}

void InputBindings::Bind(ButtonBinding binding) {
    const auto named = std::ranges::find(buttons, binding.Name, &NamedButton::Name);
    // Bindings of one name share one pair of held flags, so passing from one of its keys to
    // another without a gap is no new press. The name is copied here, before the binding is moved
    // away below.
    NamedButton& button = named != buttons.end() ? *named : buttons.emplace_back(NamedButton{binding.Name});
    button.Bindings.push_back(std::move(binding));
}

void InputBindings::Clear() {
    axes.clear();
    buttons.clear();
}

float InputBindings::Axis(std::string_view name) const {
    return Strongest(axes, name, [](const AxisState& state) { return state.Value; });
}

float InputBindings::RawAxis(std::string_view name) const {
    return Strongest(axes, name, [](const AxisState& state) { return state.Raw; });
}

bool InputBindings::IsHeld(std::string_view name) const {
    const NamedButton* button = FindButton(name);
    return button && button->Held;
}

bool InputBindings::WentDown(std::string_view name) const {
    const NamedButton* button = FindButton(name);
    return button && button->Held && !button->WasHeld;
}

bool InputBindings::WentUp(std::string_view name) const {
    const NamedButton* button = FindButton(name);
    return button && !button->Held && button->WasHeld;
}

void InputBindings::Update(const InputSystem& input, float seconds) {
    for (AxisState& state : axes) {
        state.Raw = RawValue(state.Binding, input);
        state.Value = state.Binding.Source == AxisSource::Keys
                          ? Smoothed(state.Binding, state.Value, state.Raw, seconds)
                          : state.Raw;
    }
    for (NamedButton& button : buttons) {
        // Must come before Held is overwritten, since WentDown and WentUp detect a change by
        // comparing the two flags.
        button.WasHeld = button.Held;
        button.Held =
            std::ranges::any_of(button.Bindings, [&](const ButtonBinding& binding) { return IsHeld(binding, input); });
    }
}

float InputBindings::RawValue(const AxisBinding& binding, const InputSystem& input) {
    const float sign = binding.Invert ? -1.0f : 1.0f;
    switch (binding.Source) {
        case AxisSource::Keys: {
            const bool positive = Held(input, binding.Positive) || Held(input, binding.AltPositive);
            const bool negative = Held(input, binding.Negative) || Held(input, binding.AltNegative);
            // Both directions at once give 0, and two keys for the same direction still give 1.
            return sign * (float(positive) - float(negative));
        }
        case AxisSource::MouseX: return sign * input.MouseDelta().x * binding.Sensitivity;
        case AxisSource::MouseY: return sign * input.MouseDelta().y * binding.Sensitivity;
        case AxisSource::MouseWheel: return sign * input.MouseWheel() * binding.Sensitivity;
    }
    return 0;
}

float InputBindings::Smoothed(const AxisBinding& binding, float value, float raw, float seconds) {
    if (raw == 0) return MoveTowards(value, 0, binding.Gravity * seconds);
    // At 0.6 with raw -1, sensitivity 3 and a 0.1 second frame, snapping yields -0.3, while
    // sliding yields 0.3.
    if (binding.Snap && value * raw < 0) value = 0;
    return MoveTowards(value, raw, binding.Sensitivity * seconds);
}

bool InputBindings::IsHeld(const ButtonBinding& binding, const InputSystem& input) {
    return Held(input, binding.Key) || Held(input, binding.AltKey) ||
           (binding.Mouse && input.IsMouseButtonHeld(*binding.Mouse));
}

const InputBindings::NamedButton* InputBindings::FindButton(std::string_view name) const {
    const auto found = std::ranges::find(buttons, name, &NamedButton::Name);
    return found == buttons.end() ? nullptr : &*found;
}

}  // namespace Engine
