#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/camera/config/ConfigValue.h"
#include "game/core/save/AnyValue.h"

namespace Game::Character::Config {

/// The untyped values of one parameter in the JSON text: the kind's name, then its values.
using ParamList = std::vector<Save::AnyValue>;

/// A parameter list that cannot be read: too short, or of an unknown kind.
class ParamContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parameter used as another kind than it is.
class ParamTypeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// One typed camera parameter of a config mode.
class Param {
public:
    virtual ~Param() = default;

    virtual ConfigValue Type() const = 0;
    virtual ParamList Serialize() const = 0;
    /// Reads the values that follow the kind's name. Throws `ParamContentError` for too few or unreadable values.
    virtual void Deserialize(const ParamList& list) = 0;
    /// Sets itself from the blend start `p0` and target `p1` at position `t` in 0..1; both are of its own kind.
    virtual void Interpolate(const Param& p0, const Param& p1, float t) = 0;
    /// Takes the value of a parameter of the same kind.
    virtual void Set(const Param& p) = 0;
    /// A new parameter of the same kind and value; a choice's clone has no options.
    virtual std::unique_ptr<Param> Clone() const = 0;
    /// A whole copy, options included.
    virtual std::unique_ptr<Param> Copy() const = 0;

    /// A new empty parameter of that kind.
    static std::unique_ptr<Param> Make(ConfigValue kind);
};

/// The parameter as the kind `T`; throws `ParamTypeError` when it is another.
template <std::derived_from<Param> T>
const T& As(const Param& param) {
    if (const T* typed = dynamic_cast<const T*>(&param)) return *typed;
    throw ParamTypeError("A camera parameter of another kind was asked for");
}
template <std::derived_from<Param> T>
T& As(Param& param) {
    return const_cast<T&>(As<T>(std::as_const(param)));
}

/// A number with the bounds of its editor slider; nothing clamps the value into them.
class RangeParam final : public Param {
public:
    float value = 0, min = 0, max = 0;

    RangeParam() = default;
    RangeParam(float value, float min, float max) : value(value), min(min), max(max) {}

    ConfigValue Type() const override { return ConfigValue::Range; }
    ParamList Serialize() const override;
    void Deserialize(const ParamList& list) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<RangeParam>(*this); }
    std::unique_ptr<Param> Copy() const override { return Clone(); }
};

class Vector3Param final : public Param {
public:
    Vec3 value{0};

    Vector3Param() = default;
    explicit Vector3Param(Vec3 value) : value(value) {}

    ConfigValue Type() const override { return ConfigValue::Vector3; }
    ParamList Serialize() const override;
    void Deserialize(const ParamList& list) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<Vector3Param>(*this); }
    std::unique_ptr<Param> Copy() const override { return Clone(); }
};

class Vector2Param final : public Param {
public:
    Vec2 value{0};

    Vector2Param() = default;
    explicit Vector2Param(Vec2 value) : value(value) {}

    ConfigValue Type() const override { return ConfigValue::Vector2; }
    ParamList Serialize() const override;
    void Deserialize(const ParamList& list) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<Vector2Param>(*this); }
    std::unique_ptr<Param> Copy() const override { return Clone(); }
};

/// Switches at once when the config mode changes.
class BoolParam final : public Param {
public:
    bool value = false;

    BoolParam() = default;
    explicit BoolParam(bool value) : value(value) {}

    ConfigValue Type() const override { return ConfigValue::Bool; }
    ParamList Serialize() const override;
    void Deserialize(const ParamList& list) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<BoolParam>(*this); }
    std::unique_ptr<Param> Copy() const override { return Clone(); }
};

/// Switches at once when the config mode changes. An absent text reads as empty.
class StringParam final : public Param {
public:
    std::string value;

    StringParam() = default;
    explicit StringParam(std::string value) : value(std::move(value)) {}

    ConfigValue Type() const override { return ConfigValue::String; }
    ParamList Serialize() const override;
    void Deserialize(const ParamList& list) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<StringParam>(*this); }
    std::unique_ptr<Param> Copy() const override { return Clone(); }
};

/// One of a list of option texts, by index. Only the index blends (at once) and copies; the options stay.
class SelectionParam final : public Param {
public:
    int index = 0;
    std::vector<std::string> value;  ///< The options.

    SelectionParam() = default;
    SelectionParam(int index, std::vector<std::string> options) : index(index), value(std::move(options)) {}

    ConfigValue Type() const override { return ConfigValue::Selection; }
    ParamList Serialize() const override;
    void Deserialize(const ParamList& list) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override {
        return std::make_unique<SelectionParam>(index, std::vector<std::string>());
    }
    std::unique_ptr<Param> Copy() const override { return std::make_unique<SelectionParam>(*this); }

    /// The option at the index, or empty when the index lies outside the options.
    std::string Selected() const;
};

/// Owns one parameter. A copy owns a whole copy, so that no two tables, nor a component and its copy, share one.
class OwnedParam {
public:
    OwnedParam() = default;
    template <std::derived_from<Param> T>
    OwnedParam(std::unique_ptr<T> param) : param(std::move(param)) {}
    OwnedParam(const OwnedParam& other) : param(other.param ? other.param->Copy() : nullptr) {}
    OwnedParam(OwnedParam&&) = default;
    OwnedParam& operator=(const OwnedParam& other) { return *this = OwnedParam(other); }
    OwnedParam& operator=(OwnedParam&&) = default;

    Param& operator*() const { return *param; }
    Param* operator->() const { return param.get(); }
    Param* Get() const { return param.get(); }
    explicit operator bool() const { return bool(param); }

private:
    std::unique_ptr<Param> param;
};

}  // namespace Game::Character::Config
