#pragma once

#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "engine/core/OrderedMap.h"
#include "game/core/save/AnyValue.h"
#include "game/core/save/RecordType.h"

// How each C++ type is written in the value text and read back. A record lists its stored members once:
//
//     struct SaveLoadAchievmentStruct {
//         bool isDone = false;
//         int achiveCounter = 0;
//
//         static const Save::RecordType& StoredType() {
//             return Save::DescribeRecord<SaveLoadAchievmentStruct>("Achievement+SaveLoadAchievmentStruct",
//                 Save::Field("isDone", &SaveLoadAchievmentStruct::isDone),
//                 Save::Field("achiveCounter", &SaveLoadAchievmentStruct::achiveCounter));
//         }
//     };
//
// A derived record names its base, `DescribeRecord<Derived, Base>(...)`, and lists only its own members. Records shared
// or chosen at run time are held by `std::shared_ptr`; a derived type read through a pointer to its base must have
// been described before, which `Register<Derived...>()` makes sure of. Enumerations name themselves with
// `constexpr std::string_view StoredTypeName(Enum)` next to the enumeration.
namespace Game::Save {

/// A list, as opposed to an array: the same plain form, another stored type name.
template <class T>
struct List : std::vector<T> {
    using std::vector<T>::vector;
};

template <class T>
struct Stored;

/// A type that the value text can hold.
template <class T>
concept Storable = requires(const T& value, T& target, Writer& writer, Reader& reader, const Engine::JsonValue& json) {
    { Stored<T>::TypeName() } -> std::convertible_to<std::string>;
    { Stored<T>::Write(value, writer) } -> std::same_as<Engine::JsonValue>;
    Stored<T>::Read(json, target, reader);
};

template <class T>
concept StoredRecord = requires {
    { T::StoredType() } -> std::same_as<const RecordType&>;
};

namespace Detail {

[[noreturn]] void FailTypeTag(std::string_view found, std::string_view expected);
const RecordType& DynamicType(const std::type_info& type, const RecordType& declared);
Engine::JsonValue WriteShared(const void* record, const RecordType& actual, const RecordType* declared, Writer& writer);
/// The record and the same record as a `declared`.
std::pair<std::shared_ptr<void>, void*> ReadShared(const Engine::JsonValue& json, const RecordType& declared,
                                                   Reader& reader);
/// A "$type" that is present must be that of `type`.
void CheckTypeTag(const Engine::JsonObject& members, const RecordType& type);
std::string GenericName(std::string_view name, std::initializer_list<std::string> arguments);

}  // namespace Detail

template <Primitive T>
struct Stored<T> {
    static constexpr bool IsObject = false;
    static constexpr bool MayShare = false;
    static std::string TypeName() { return std::string(PrimitiveTypeName<T>()); }
    /// Numbers convert into each other, as the general value conversion allows.
    static bool Accepts(std::string_view name) { return IsPrimitiveTypeName(name); }

    static Engine::JsonValue Write(const T& value, Writer&) {
        if constexpr (std::same_as<T, float>)
            return PlainFloat(value);
        else
            return Engine::JsonValue(value);
    }

    static void Read(const Engine::JsonValue& json, T& value, Reader&) { value = To<T>(AnyValue::FromJson(json)); }
};

template <>
struct Stored<AnyValue> {
    static constexpr bool IsObject = false;
    static constexpr bool MayShare = false;
    static std::string TypeName() { return "System.Object"; }
    static bool Accepts(std::string_view) { return true; }
    static Engine::JsonValue Write(const AnyValue& value, Writer&) { return value.ToTaggedJson(); }
    static void Read(const Engine::JsonValue& json, AnyValue& value, Reader&) { value = AnyValue::FromJson(json); }
};

/// A document that its owner has written itself, such as an object of members of different types, each tagged by
/// `WriteTagged`. It is written as it is and read as it stands, for the owner to read further with
/// `MerrovanSerializier::Read`.
template <>
struct Stored<Engine::JsonValue> {
    static constexpr bool IsObject = false;
    static constexpr bool MayShare = false;
    static std::string TypeName() { return "System.Object"; }
    static bool Accepts(std::string_view) { return true; }
    static Engine::JsonValue Write(const Engine::JsonValue& value, Writer&) { return value; }
    static void Read(const Engine::JsonValue& json, Engine::JsonValue& value, Reader&) { value = json; }
};

template <StoredEnum Enum>
struct Stored<Enum> {
    static constexpr bool IsObject = false;
    static constexpr bool MayShare = false;
    static std::string TypeName() { return std::string(StoredTypeName(Enum{})); }
    static bool Accepts(std::string_view name) { return name == StoredTypeName(Enum{}); }
    static Engine::JsonValue Write(Enum value, Writer&) { return AnyValue::NameOfStored(value); }

    static void Read(const Engine::JsonValue& json, Enum& value, Reader&) {
        if (json.IsInteger()) {
            value = static_cast<Enum>(json.AsInteger());
        } else if (json.IsText()) {
            const auto member = Detail::ParseStoredEnum<Enum>(json.AsText());
            if (!member) Detail::FailEnum(json.AsText(), StoredTypeName(Enum{}));
            value = *member;
        } else {
            value = To<Enum>(AnyValue::FromJson(json));
        }
    }
};

/// Arrays and lists.
template <class Sequence, class Element>
struct StoredSequence {
    static constexpr bool IsObject = false;
    static constexpr bool MayShare = Stored<Element>::MayShare;
    static std::string ArrayName() { return Stored<Element>::TypeName() + "[]"; }
    static std::string ListName() {
        return Detail::GenericName("System.Collections.Generic.List`1", {Stored<Element>::TypeName()});
    }
    static bool Accepts(std::string_view name) { return name == ArrayName() || name == ListName(); }

    static Engine::JsonValue Write(const Sequence& values, Writer& writer) {
        const Nesting nesting(writer);
        Engine::JsonArray items;
        items.reserve(values.size());
        for (const auto& value : values) items.push_back(Stored<Element>::Write(value, writer));
        return items;
    }
};

template <Storable T>
struct Stored<std::vector<T>> : StoredSequence<std::vector<T>, T> {
    static std::string TypeName() { return StoredSequence<std::vector<T>, T>::ArrayName(); }

    static void Read(const Engine::JsonValue& json, std::vector<T>& values, Reader& reader) {
        values.clear();
        for (const Engine::JsonValue& item : json.AsArray()) {
            T value{};
            Stored<T>::Read(item, value, reader);
            values.push_back(std::move(value));
        }
    }
};

template <Storable T>
struct Stored<List<T>> : Stored<std::vector<T>> {
    static std::string TypeName() { return StoredSequence<std::vector<T>, T>::ListName(); }
};

/// Extra elements of the document are left out; missing ones keep their values.
template <Storable T, std::size_t Size>
struct Stored<std::array<T, Size>> : StoredSequence<std::array<T, Size>, T> {
    static std::string TypeName() { return StoredSequence<std::array<T, Size>, T>::ArrayName(); }

    static void Read(const Engine::JsonValue& json, std::array<T, Size>& values, Reader& reader) {
        const Engine::JsonArray& items = json.AsArray();
        for (std::size_t i = 0; i < Size && i < items.size(); ++i) Stored<T>::Read(items[i], values[i], reader);
    }
};

/// A dictionary in its order of insertion. Text and enumeration keys make a JSON object; other keys a list of
/// "Key" and "Value" pairs.
template <Storable Key, Storable Value>
struct Stored<Engine::OrderedMap<Key, Value>> {
    using Map = Engine::OrderedMap<Key, Value>;
    static constexpr bool TextKeys = std::same_as<Key, std::string> || StoredEnum<Key>;
    static constexpr bool IsObject = TextKeys;
    static constexpr bool MayShare = Stored<Value>::MayShare;

    static std::string TypeName() {
        return Detail::GenericName("System.Collections.Generic.Dictionary`2",
                                   {Stored<Key>::TypeName(), Stored<Value>::TypeName()});
    }
    static bool Accepts(std::string_view name) { return name == TypeName(); }

    static Engine::JsonValue Write(const Map& map, Writer& writer) {
        const Nesting nesting(writer);
        if constexpr (TextKeys) {
            Engine::JsonObject members;
            for (const auto& [key, value] : map) members.Append(KeyText(key), Stored<Value>::Write(value, writer));
            return members;
        } else {
            const Nesting pairs(writer);
            Engine::JsonArray items;
            for (const auto& [key, value] : map) {
                items.push_back(Engine::JsonObject{{"Key", Stored<Key>::Write(key, writer)},
                                                   {"Value", Stored<Value>::Write(value, writer)}});
            }
            return items;
        }
    }

    static void Read(const Engine::JsonValue& json, Map& map, Reader& reader) {
        map.clear();
        Entries entries(map);
        if constexpr (TextKeys) {
            for (const auto& [keyText, item] : json.AsObject()) {
                if (keyText == "$type") continue;
                Stored<Value>::Read(item, entries[KeyFrom(keyText)], reader);
            }
        } else {
            for (const Engine::JsonValue& pair : json.AsArray()) {
                const Engine::JsonValue* key = pair.Find("Key");
                const Engine::JsonValue* value = pair.Find("Value");
                if (!key || !value) throw Engine::JsonError("A dictionary entry lacks its \"Key\" or \"Value\"");
                Key readKey{};
                Stored<Key>::Read(*key, readKey, reader);
                Stored<Value>::Read(*value, entries[readKey], reader);
            }
        }
    }

private:
    /// The map's entries by key while it is read. The map itself looks keys up one by one, which would make a long
    /// dictionary cost quadratic time; keys that can be ordered are found through an index instead.
    class Entries {
    public:
        explicit Entries(Map& map) : map(map) {}

        Value& operator[](const Key& key) {
            if constexpr (std::totally_ordered<Key>) {
                const auto [place, added] = places.try_emplace(key, map.size());
                if (added) return map.Append(key, Value());
                return (map.begin() + static_cast<std::ptrdiff_t>(place->second))->second;
            } else {
                return map[key];
            }
        }

    private:
        Map& map;
        std::map<Key, std::size_t> places;  ///< Each key's position in the map.
    };

    static std::string KeyText(const Key& key) {
        if constexpr (std::same_as<Key, std::string>)
            return key;
        else
            return AnyValue::NameOfStored(key);
    }

    static Key KeyFrom(const std::string& text) {
        if constexpr (std::same_as<Key, std::string>) {
            return text;
        } else {
            const auto member = Detail::ParseStoredEnum<Key>(text);
            if (!member) Detail::FailEnum(text, StoredTypeName(Key{}));
            return *member;
        }
    }
};

/// A record held by value.
template <StoredRecord T>
struct Stored<T> {
    static constexpr bool IsObject = true;
    static constexpr bool MayShare = true;
    static std::string TypeName() { return std::string(T::StoredType().Name()); }
    static bool Accepts(std::string_view name) { return name == T::StoredType().Name(); }

    static Engine::JsonValue Write(const T& value, Writer& writer) {
        const Nesting nesting(writer);
        Engine::JsonObject members;
        T::StoredType().WriteMembers(&value, members, writer);
        return members;
    }

    static void Read(const Engine::JsonValue& json, T& value, Reader& reader) {
        Detail::CheckTypeTag(json.AsObject(), T::StoredType());
        T::StoredType().ReadMembers(json.AsObject(), &value, reader);
    }
};

/// A record held by reference: null, shared, or of a derived type, which is then named by its own "$type".
template <StoredRecord T>
struct Stored<std::shared_ptr<T>> {
    static constexpr bool IsObject = true;
    static constexpr bool MayShare = true;
    static std::string TypeName() { return std::string(T::StoredType().Name()); }

    static bool Accepts(std::string_view name) {
        const RecordType* named = RecordType::Named(name);
        return named && named->IsOrDerivesFrom(T::StoredType());
    }

    static Engine::JsonValue Write(const std::shared_ptr<T>& value, Writer& writer) {
        return Write(value, writer, &T::StoredType());
    }

    /// With `declared` null the record always names its type, as at the top level.
    static Engine::JsonValue Write(const std::shared_ptr<T>& value, Writer& writer, const RecordType* declared) {
        if (!value) return nullptr;
        const RecordType& base = T::StoredType();
        if constexpr (std::is_polymorphic_v<T>) {
            const RecordType& actual = Detail::DynamicType(typeid(*value), base);
            return Detail::WriteShared(dynamic_cast<const void*>(value.get()), actual, declared, writer);
        } else {
            return Detail::WriteShared(value.get(), base, declared, writer);
        }
    }

    static void Read(const Engine::JsonValue& json, std::shared_ptr<T>& value, Reader& reader) {
        if (json.IsNull()) {
            value = nullptr;
            return;
        }
        auto [record, asT] = Detail::ReadShared(json, T::StoredType(), reader);
        value = std::shared_ptr<T>(std::move(record), static_cast<T*>(asT));
    }
};

/// Writes a value declared with the universal object type, so that it names its type (rule 2 of the value text).
template <Storable T>
Engine::JsonValue WriteTagged(const T& value, Writer& writer) {
    if constexpr (std::same_as<T, AnyValue>) {
        return value.ToTaggedJson();
    } else if constexpr (std::same_as<T, Engine::JsonValue>) {
        return value;
    } else if constexpr (requires { Stored<T>::Write(value, writer, nullptr); }) {
        return Stored<T>::Write(value, writer, nullptr);
    } else if constexpr (Stored<T>::IsObject) {
        Engine::JsonValue json = Stored<T>::Write(value, writer);
        json.AsObject().Append("$type", Stored<T>::TypeName());
        return json;
    } else {
        const Nesting nesting(writer);
        return Engine::JsonObject{{"$content", Stored<T>::Write(value, writer)}, {"$type", Stored<T>::TypeName()}};
    }
}

/// Whether a value written by `WriteTagged` can be read as a T: throws `StoredTypeError` for a "$type" that T does not
/// take. An untagged value, as hand-written text has, is taken as T's plain form.
template <Storable T>
void CheckTypeTag(const Engine::JsonValue& json) {
    if constexpr (!std::same_as<T, Engine::JsonValue> && !std::same_as<T, AnyValue>) {
        const Engine::JsonValue* type = json.Find("$type");
        if (type && type->IsText() && !Stored<T>::Accepts(type->AsText())) {
            Detail::FailTypeTag(type->AsText(), Stored<T>::TypeName());
        }
    }
}

/// Reads a value written by `WriteTagged` whose type tag `CheckTypeTag` has passed.
template <Storable T>
void ReadTagged(const Engine::JsonValue& json, T& value, Reader& reader) {
    const Engine::JsonValue* type = json.Find("$type");
    if constexpr (!std::same_as<T, Engine::JsonValue> && !std::same_as<T, AnyValue> && !Stored<T>::IsObject) {
        if (type) {
            const Engine::JsonValue* content = json.Find("$content");
            if (!content) throw Engine::JsonError(fmt::format("The stored {} has no \"$content\"", type->AsText()));
            return Stored<T>::Read(*content, value, reader);
        }
    }
    Stored<T>::Read(json, value, reader);
}

/// One stored member of a record: its stored name and where it lives.
template <class Class, class Member>
struct Field {
    std::string_view Name;
    Member Class::*Pointer;
};

template <class Class, class Member>
Field(std::string_view, Member Class::*) -> Field<Class, Member>;

namespace Detail {

template <class Record, class Class, Storable Member>
RecordType::Member Describe(Field<Class, Member> field) {
    const auto pointer = field.Pointer;
    return {field.Name,
            [pointer](const void* record, Writer& writer) {
                return Stored<Member>::Write(static_cast<const Record*>(record)->*pointer, writer);
            },
            [pointer](const Engine::JsonValue& json, void* record, Reader& reader) {
                Stored<Member>::Read(json, static_cast<Record*>(record)->*pointer, reader);
            },
            [pointer](void* record) { static_cast<Record*>(record)->*pointer = Member{}; }};
}

}  // namespace Detail

/// The record type of `Record`, made on the first call; `Base`, when given, is a stored record that `Record` derives
/// from.
template <class Record, class Base = void, class... Fields>
const RecordType& DescribeRecord(std::string_view name, Fields... fields) {
    static const RecordType type = [&] {
        const RecordType* base = nullptr;
        RecordType::Cast toBase = nullptr;
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, Record> && StoredRecord<Base>);
            base = &Base::StoredType();
            toBase = [](void* record) -> void* { return static_cast<Base*>(static_cast<Record*>(record)); };
        }
        RecordType::Maker make = nullptr;
        if constexpr (!std::is_abstract_v<Record> && std::is_default_constructible_v<Record>) {
            make = []() -> std::shared_ptr<void> { return std::make_shared<Record>(); };
        }
        return RecordType(name, typeid(Record), base, toBase, make, {Detail::Describe<Record>(fields)...});
    }();
    return type;
}

/// Describes record types before a text that may name them is read.
template <StoredRecord... Records>
void Register() {
    (Records::StoredType(), ...);
}

}  // namespace Game::Save
