/*
 * Converts each kind of parameter to and from a flat list, and blends or copies between parameters
 * of one kind. Element 0 is the kind's name, so the values start at index 1, and Serialize and
 * Deserialize of a kind must agree on their order. Ranges and vectors blend through LerpS2, while
 * flags, texts and selections jump to the target. Interpolate and Set go through As, so a
 * parameter of another kind throws instead of being misread.
 */
#include "game/camera/config/ConfigParam.h"

#include "game/core/camera/Interpolation.h"

namespace Game::Character::Config {

namespace {

/// The element at `index` of the list, converted; the kind's name is element 0.
template <class T>
T Element(const ParamList& list, std::size_t index) {
    // A short list becomes a content error that names the gap: "Range", 60, 20 has three elements,
    // so reading max at index 3 reports that Range lacks its value 3.
    if (index >= list.size()) {
        throw ParamContentError(fmt::format("A camera parameter of kind {} lacks its value {}",
                                            list.empty() ? "?" : Save::To<std::string>(list[0]), index));
    }
    try {
        return Save::To<T>(list[index]);
    } catch (const Save::ConversionError& error) {
        throw ParamContentError(fmt::format("A camera parameter value cannot be read: {}", error.what()));
    }
}

// The kind must be spelled like its ConfigValue member, or ReadParam will not recognise the list
// when it is read back.
ParamList Floats(std::string_view kind, std::initializer_list<float> values) {
    ParamList list{std::string(kind)};
    for (const float value : values) list.emplace_back(value);
    return list;
}

}  // namespace

std::unique_ptr<Param> Param::Make(ConfigValue kind) {
    switch (kind) {
        case ConfigValue::Bool: return std::make_unique<BoolParam>();
        case ConfigValue::Range: return std::make_unique<RangeParam>();
        case ConfigValue::Vector3: return std::make_unique<Vector3Param>();
        case ConfigValue::Vector2: return std::make_unique<Vector2Param>();
        case ConfigValue::String: return std::make_unique<StringParam>();
        case ConfigValue::Selection: return std::make_unique<SelectionParam>();
    }
    // Reached only by a number outside the enumerators, since each of them returns above.
    throw ParamContentError("An unknown kind of camera parameter");
}

ParamList RangeParam::Serialize() const {
    return Floats("Range", {value, min, max});
}

void RangeParam::Deserialize(const ParamList& list) {
    // The fields are filled one by one, so a missing max throws after value and min have changed.
    // ReadParam then drops the half-filled object.
    value = Element<float>(list, 1);
    min = Element<float>(list, 2);
    max = Element<float>(list, 3);
}

void RangeParam::Interpolate(const Param& p0, const Param& p1, float t) {
    const auto& from = As<RangeParam>(p0);
    const auto& to = As<RangeParam>(p1);
    // Each field is read from both sides just before the same field is written, so this parameter
    // may itself be one of the two.
    value = Interpolation::LerpS2(from.value, to.value, t);
    min = Interpolation::LerpS2(from.min, to.min, t);
    max = Interpolation::LerpS2(from.max, to.max, t);
}

void RangeParam::Set(const Param& p) {
    const auto& other = As<RangeParam>(p);
    value = other.value;
    min = other.min;
    max = other.max;
}

ParamList Vector3Param::Serialize() const {
    return Floats("Vector3", {value.x, value.y, value.z});
}

void Vector3Param::Deserialize(const ParamList& list) {
    // All three elements are read before the assignment, so a missing one leaves the old vector
    // whole.
    value = {Element<float>(list, 1), Element<float>(list, 2), Element<float>(list, 3)};
}

void Vector3Param::Interpolate(const Param& p0, const Param& p1, float t) {
    value = Interpolation::LerpS2(As<Vector3Param>(p0).value, As<Vector3Param>(p1).value, t);
}

void Vector3Param::Set(const Param& p) {
    value = As<Vector3Param>(p).value;
}

ParamList Vector2Param::Serialize() const {
    return Floats("Vector2", {value.x, value.y});
}

void Vector2Param::Deserialize(const ParamList& list) {
    value = {Element<float>(list, 1), Element<float>(list, 2)};
}

void Vector2Param::Interpolate(const Param& p0, const Param& p1, float t) {
    value = Interpolation::LerpS2(As<Vector2Param>(p0).value, As<Vector2Param>(p1).value, t);
}

void Vector2Param::Set(const Param& p) {
    value = As<Vector2Param>(p).value;
}

ParamList BoolParam::Serialize() const {
    return {std::string("Bool"), value};
}

void BoolParam::Deserialize(const ParamList& list) {
    value = Element<bool>(list, 1);
}

void BoolParam::Interpolate(const Param& p0, const Param& p1, float) {
    // Called only for its check: a start of another kind throws although its value is not used.
    As<BoolParam>(p0);
    // The target's value holds from the first step of a blend, even at position 0.
    value = As<BoolParam>(p1).value;
}

void BoolParam::Set(const Param& p) {
    value = As<BoolParam>(p).value;
}

ParamList StringParam::Serialize() const {
    return {std::string("String"), value};
}

void StringParam::Deserialize(const ParamList& list) {
    value = Element<std::string>(list, 1);
}

void StringParam::Interpolate(const Param& p0, const Param& p1, float) {
    As<StringParam>(p0);
    value = As<StringParam>(p1).value;
}

void StringParam::Set(const Param& p) {
    value = As<StringParam>(p).value;
}

ParamList SelectionParam::Serialize() const {
    // The index takes element 1 and the options follow from element 2, as in "Selection", 1,
    // "Near", "Far", where "Far" is selected.
    ParamList list{std::string("Selection"), static_cast<std::int32_t>(index)};
    for (const std::string& option : value) list.emplace_back(option);
    return list;
}

void SelectionParam::Deserialize(const ParamList& list) {
    index = Element<std::int32_t>(list, 1);
    // Without this, a second read would append to the old options. A list that ends after the
    // index is valid and leaves no options.
    value.clear();
    for (std::size_t i = 2; i < list.size(); ++i) value.push_back(Element<std::string>(list, i));
}

void SelectionParam::Interpolate(const Param& p0, const Param& p1, float) {
    As<SelectionParam>(p0);
    index = As<SelectionParam>(p1).index;
}

void SelectionParam::Set(const Param& p) {
    // The index is taken without comparing it to the options held here; Selected copes with one
    // that does not fit.
    index = As<SelectionParam>(p).index;
}

std::string SelectionParam::Selected() const {
    // The size is cast to int so that the comparison stays signed. With two options, -1 and 2 both
    // give an empty text, as does index 0 on a clone, which has no options.
    return index >= 0 && index < static_cast<int>(value.size()) ? value[index] : std::string();
}

}  // namespace Game::Character::Config
