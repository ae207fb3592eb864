#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Malformed JSON text, or a value of another kind than the one asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonValue;
struct JsonMember;

using JsonArray = std::vector<JsonValue>;

/// The members of a JSON object in the order they were added, which is the order they are written in.
class JsonObject {
public:
    JsonObject();
    JsonObject(std::initializer_list<JsonMember> members);
    // Made where a member is a complete type, below, so that every compiler takes the recursive value.
    JsonObject(const JsonObject&);
    JsonObject(JsonObject&&) noexcept;
    JsonObject& operator=(const JsonObject&);
    JsonObject& operator=(JsonObject&&) noexcept;
    ~JsonObject();

    /// Null for an unknown key. The pointer lasts until the object changes.
    JsonValue* Find(std::string_view key);
    const JsonValue* Find(std::string_view key) const;

    /// The member of that key, appended as null when it is new.
    JsonValue& operator[](std::string_view key);

    /// Appends without looking for an earlier member of the same key.
    void Append(std::string key, JsonValue value);
    /// Puts a member before all others.
    void Prepend(std::string key, JsonValue value);
    bool Remove(std::string_view key);

    std::size_t size() const;
    bool empty() const;
    std::vector<JsonMember>::iterator begin();
    std::vector<JsonMember>::iterator end();
    std::vector<JsonMember>::const_iterator begin() const;
    std::vector<JsonMember>::const_iterator end() const;

    bool operator==(const JsonObject&) const;

private:
    std::vector<JsonMember> members;
};

/// A JSON document: null, a boolean, a 64-bit integer, a double, a text (UTF-8), an array or an object. Integers and
/// doubles stay apart, since the stored value text tells them apart by their spelling.
class JsonValue {
public:
    enum class Kind { Null, Bool, Integer, Double, Text, Array, Object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : value(value) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) JsonValue(Integer value) : value(static_cast<std::int64_t>(value)) {}
    JsonValue(double value) : value(value) {}
    JsonValue(std::string text) : value(std::move(text)) {}
    JsonValue(std::string_view text) : value(std::string(text)) {}
    JsonValue(const char* text) : value(std::string(text)) {}
    JsonValue(JsonArray items) : value(std::move(items)) {}
    JsonValue(JsonObject members) : value(std::move(members)) {}

    Kind GetKind() const { return static_cast<Kind>(value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsDouble() const { return GetKind() == Kind::Double; }
    /// An integer or a double.
    bool IsNumber() const { return IsInteger() || IsDouble(); }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // Each throws `JsonError` when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    /// An integer is widened.
    double AsDouble() const;
    const std::string& AsText() const;
    const JsonArray& AsArray() const;
    JsonArray& AsArray();
    const JsonObject& AsObject() const;
    JsonObject& AsObject();

    /// A member of an object; null for a missing key and for a value that is no object.
    const JsonValue* Find(std::string_view key) const;

    bool operator==(const JsonValue& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, JsonArray, JsonObject> value;
};

struct JsonMember {
    std::string Key;
    JsonValue Value;

    bool operator==(const JsonMember& other) const { return Key == other.Key && Value == other.Value; }
};

inline JsonObject::JsonObject() = default;
inline JsonObject::JsonObject(const JsonObject&) = default;
inline JsonObject::JsonObject(JsonObject&&) noexcept = default;
inline JsonObject& JsonObject::operator=(const JsonObject&) = default;
inline JsonObject& JsonObject::operator=(JsonObject&&) noexcept = default;
inline JsonObject::~JsonObject() = default;
inline std::size_t JsonObject::size() const {
    return members.size();
}
inline bool JsonObject::empty() const {
    return members.empty();
}
inline std::vector<JsonMember>::iterator JsonObject::begin() {
    return members.begin();
}
inline std::vector<JsonMember>::iterator JsonObject::end() {
    return members.end();
}
inline std::vector<JsonMember>::const_iterator JsonObject::begin() const {
    return members.begin();
}
inline std::vector<JsonMember>::const_iterator JsonObject::end() const {
    return members.end();
}

/// The name of a kind, for messages.
std::string_view KindName(JsonValue::Kind kind);

}  // namespace Engine
