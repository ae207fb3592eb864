/*
 * Carries out key look-up and editing on an object's member vector and kind-checked access to a
 * value's variant. The typed accessors funnel through one check that throws a `JsonError` naming
 * the wanted and the found kind. Look-ups walk the members from the front, so when a key occurs
 * twice the first one wins. Mutable overloads call the const ones and cast the constness away,
 * which is sound because they are called on an object that is not const.
 */
#include "engine/core/JsonValue.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/JsonText.h"

namespace Engine {

namespace {

// Relies on `Kind` listing its values in the order of the variant's alternatives, since `GetKind`
// is only a cast of the index. The result refers into the value itself, not to a copy.
template <class T>
const T& Expect(const auto& value, JsonValue::Kind kind, JsonValue::Kind wanted) {
    if (kind != wanted) throw JsonError(fmt::format("Expected {} but found {}", KindName(wanted), KindName(kind)));
    return std::get<T>(value);
}

}  // namespace

JsonObject::JsonObject(std::initializer_list<JsonMember> members) : members(members) {}

JsonValue* JsonObject::Find(std::string_view key) {
    return const_cast<JsonValue*>(std::as_const(*this).Find(key));
}

const JsonValue* JsonObject::Find(std::string_view key) const {
    for (const JsonMember& member : members) {
        if (member.Key == key) return &member.Value;
    }
    return nullptr;
}

JsonValue& JsonObject::operator[](std::string_view key) {
    if (JsonValue* value = Find(key)) return *value;
    // This may move the whole vector, so references and pointers to other members do not outlast
    // the adding of a key.
    return members.emplace_back(JsonMember{std::string(key), {}}).Value;
}

void JsonObject::Append(std::string key, JsonValue value) {
    members.push_back(JsonMember{std::move(key), std::move(value)});
}

void JsonObject::Prepend(std::string key, JsonValue value) {
    members.insert(members.begin(), JsonMember{std::move(key), std::move(value)});
}

// Takes out every member with the key, because `Append` and `Prepend` can leave duplicates.
bool JsonObject::Remove(std::string_view key) {
    return std::erase_if(members, [&](const JsonMember& member) { return member.Key == key; }) > 0;
}

// Order counts: {"a":1,"b":2} and {"b":2,"a":1} are unequal.
bool JsonObject::operator==(const JsonObject& other) const {
    return members == other.members;
}

// Kinds are compared before contents, so the integer 5 and the double 5.0 differ.
bool JsonValue::operator==(const JsonValue& other) const {
    return value == other.value;
}

bool JsonValue::AsBool() const {
    return Expect<bool>(value, GetKind(), Kind::Bool);
}

std::int64_t JsonValue::AsInteger() const {
    return Expect<std::int64_t>(value, GetKind(), Kind::Integer);
}

double JsonValue::AsDouble() const {
    // Beyond 2^53 neighbouring integers can round to the same double: 9007199254740993 becomes
    // 9007199254740992.
    if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(value));
    return Expect<double>(value, GetKind(), Kind::Double);
}

const std::string& JsonValue::AsText() const {
    return Expect<std::string>(value, GetKind(), Kind::Text);
}

const JsonArray& JsonValue::AsArray() const {
    return Expect<JsonArray>(value, GetKind(), Kind::Array);
}

JsonArray& JsonValue::AsArray() {
    return const_cast<JsonArray&>(std::as_const(*this).AsArray());
}

const JsonObject& JsonValue::AsObject() const {
    return Expect<JsonObject>(value, GetKind(), Kind::Object);
}

JsonObject& JsonValue::AsObject() {
    return const_cast<JsonObject&>(std::as_const(*this).AsObject());
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    return IsObject() ? std::get<JsonObject>(value).Find(key) : nullptr;
}

std::string_view KindName(JsonValue::Kind kind) {
    switch (kind) {
        case JsonValue::Kind::Null: return "null";
        case JsonValue::Kind::Bool: return "a boolean";
        case JsonValue::Kind::Integer: return "an integer";
        case JsonValue::Kind::Double: return "a double";
        case JsonValue::Kind::Text: return "a text";
        case JsonValue::Kind::Array: return "an array";
        case JsonValue::Kind::Object: return "an object";
    }
    return "an unknown kind";
}

}  // namespace Engine
