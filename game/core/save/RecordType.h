#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/JsonValue.h"

namespace Game::Save {

/// A stored value was asked for as a type it is not, such as one record read as another. Unlike a damaged value,
/// this is a mistake of the caller, so it reaches the caller.
class StoredTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns one value into its document. A record held by several shared pointers is written in full once, with an
/// "$id", and as a "$ref" elsewhere; a first pass that only counts finds which records those are.
class Writer {
public:
    explicit Writer(bool counting) : counting(counting) {}

    /// The second pass, which knows the counts of this one.
    Writer Second() const;

    /// The reference object to write for a record met before, or none when the record is written in full here. Then
    /// `id` is what the full record carries as its "$id", or empty when nothing else refers to it.
    std::optional<Engine::JsonValue> Reference(const void* record, std::string& id);

    /// Counts a level of arrays and objects, and throws beyond what the reader takes.
    void Enter();
    void Leave() { --depth; }

private:
    bool counting;
    std::map<const void*, int> counts;
    std::map<const void*, std::string> ids;
    int depth = 0;
};

/// Opens a level of nesting for the rest of the scope.
class Nesting {
public:
    explicit Nesting(Writer& writer) : writer(writer) { writer.Enter(); }
    Nesting(const Nesting&) = delete;
    ~Nesting() { writer.Leave(); }

private:
    Writer& writer;
};

class RecordType;

/// Builds one value from its document, and keeps the records that carry an "$id" for the "$ref"s that follow.
class Reader {
public:
    struct Shared {
        std::shared_ptr<void> Record;  ///< Points at the record as its most derived type.
        const RecordType* Type;
    };

    void Remember(const std::string& id, Shared record);
    /// Throws `JsonError` for an id that no earlier record carried.
    const Shared& Find(const std::string& id) const;
    /// Empties the records read so far, after a failed read, so that references between them cannot keep them alive.
    void Abandon();

private:
    std::map<std::string, Shared, std::less<>> ids;
};

/// What the value text knows of a record: its stored type name, its base and its stored members. Each record type
/// has one, made by `DescribeRecord`, and it is known by name from then on.
class RecordType {
public:
    struct Member {
        std::string_view Name;
        std::function<Engine::JsonValue(const void* record, Writer&)> Write;
        std::function<void(const Engine::JsonValue&, void* record, Reader&)> Read;
        /// Gives the member its default value.
        std::function<void(void* record)> Reset;
    };

    using Cast = void* (*)(void*);
    using Maker = std::shared_ptr<void> (*)();

    /// Registers the type under its name and class; a name taken by another class is an error.
    RecordType(std::string_view name, std::type_index type, const RecordType* base, Cast toBase, Maker make,
               std::vector<Member> members);
    RecordType(const RecordType&) = delete;

    std::string_view Name() const { return name; }
    std::type_index Type() const { return type; }
    const RecordType* Base() const { return base; }
    bool IsOrDerivesFrom(const RecordType& other) const;

    /// The record's own members first, then those of each base in turn.
    void WriteMembers(const void* record, Engine::JsonObject& into, Writer& writer) const;
    /// Members missing from the document keep their values.
    void ReadMembers(const Engine::JsonObject& from, void* record, Reader& reader) const;
    /// Gives every member, its bases' included, its default value.
    void ResetMembers(void* record) const;

    /// A new record of this type; throws `StoredTypeError` for a type that cannot be made, such as an abstract one.
    std::shared_ptr<void> Make() const;
    /// The record, of this type, as an object of `target`, which is this type or one of its bases.
    void* CastTo(void* record, const RecordType& target) const;

    /// Null when no record type of that name or class has been described yet.
    static const RecordType* Named(std::string_view name);
    static const RecordType* Of(std::type_index type);

private:
    std::string name;
    std::type_index type;
    const RecordType* base;
    Cast toBase;
    Maker make;
    std::vector<Member> members;
};

}  // namespace Game::Save
