/*
 * Draws labelled edit rows for numbers, flags, text and vectors, and writes the edits straight
 * into the caller's value. Vector rows turn each component into text, draw one field for each, and
 * parse the fields back only after an edit.
 */
#include "game/core/editor/GUIUtils.h"

#include <charconv>

#include "engine/render/DeveloperWindows.h"

namespace Game::GUIUtils {

namespace {

// Compared with a squared distance, which spares the root: 1e-10 stands for a move of 0.00001.
constexpr float NoticeableSquaredChange = 1e-10f;

/// Draws the label and moves to the value column; the widget's own label is hidden.
std::string BeginRow(const std::string& label) {
    Dev::Text(label);
    Dev::SameLine(labelMaxWidth);
    return "##" + label;
}

// The whole text must be a number: "1.5" reads, while "1.5x" and an empty field give none.
std::optional<float> ReadNumber(const std::string& text) {
    float number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    if (failure != std::errc() || stop != end) return std::nullopt;
    return number;
}

template <int N>
bool VectorRow(const std::string& label, glm::vec<N, float>& value) {
    const std::string id = BeginRow(label);
    std::array<std::string, N> fields;
    bool edited = false;
    for (int i = 0; i < N; ++i) {
        fields[i] = fmt::format("{}", value[i]);
        if (i > 0) Dev::SameLine();
        // The index keeps the hidden ids of one row apart, as in "##Size0" and "##Size1". The |=
        // draws every field even after one has reported an edit.
        edited |= Dev::InputText(id + std::to_string(i), fields[i]);
    }
    return edited && ReadComponents(fields, std::span<float>(&value[0], N));
}

}  // namespace

// Components are written as they are read, even when the answer is false. Fields "1", "x", "3"
// over (0, 0, 0) leave (1, 0, 0) and answer true, as the squared change is 1.
bool ReadComponents(std::span<const std::string> fields, std::span<float> components) {
    float squaredChange = 0;
    for (std::size_t i = 0; i < fields.size() && i < components.size(); ++i) {
        const std::optional<float> number = ReadNumber(fields[i]);
        if (!number) break;
        squaredChange += Square(*number - components[i]);
        components[i] = *number;
    }
    return squaredChange >= NoticeableSquaredChange;
}

bool SliderEdit(const std::string& label, float min, float max, float& value) {
    const bool changed = Dev::Slider(BeginRow(label), value, min, max);
    value = Clamp(value, min, max);
    return changed;
}

bool SliderEdit(const std::string& label, int min, int max, int& value) {
    float shown = static_cast<float>(value);
    const bool changed = Dev::Slider(label, shown, static_cast<float>(min), static_cast<float>(max));
    // The slider works on floats, so 2.9 is stored as 2.
    value = TruncateToInt(shown);
    return changed;
}

bool Toggle(const std::string& label, bool& value) {
    return Dev::Checkbox(BeginRow(label), value);
}

bool String(const std::string& label, std::string& value) {
    return Dev::InputText(BeginRow(label), value);
}

bool Vector2(const std::string& label, Vec2& value) {
    return VectorRow(label, value);
}

bool Vector3(const std::string& label, Vec3& value) {
    return VectorRow(label, value);
}

void Separator(const std::string& label, float /*height*/) {
    if (!label.empty()) Dev::Text(label);
    Dev::Separator();
}

}  // namespace Game::GUIUtils
