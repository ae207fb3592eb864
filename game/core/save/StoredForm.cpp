/*
 * Carries out the parts of storing records that need no template parameter: the header's templates
 * hand over untyped pointers together with a RecordType that knows the members. Writing settles a
 * pointer's run-time type through DynamicType, then WriteShared produces either a reference or an
 * object of members; ReadShared reverses this from "$ref", "$type" and "$id". A type that does not
 * fit ends in StoredTypeError.
 */
#include "game/core/save/StoredForm.h"

#include "engine/core/JsonText.h"
#include "engine/core/Text.h"

namespace Game::Save::Detail {

namespace {

/// Ids are written as text; hand-written ones may be numbers.
std::string IdText(const Engine::JsonValue& id) {
    if (id.IsInteger()) return std::to_string(id.AsInteger());
    return id.AsText();
}

}  // namespace

void FailTypeTag(std::string_view found, std::string_view expected) {
    throw StoredTypeError(fmt::format("A stored {} cannot be read as {}", found, expected));
}

// The declared type is accepted at once; a different run-time type must have been described
// before, or RecordType::Of finds nothing and this throws.
const RecordType& DynamicType(const std::type_info& type, const RecordType& declared) {
    if (type == declared.Type()) return declared;
    const RecordType* actual = RecordType::Of(type);
    if (!actual) {
        throw StoredTypeError(fmt::format("{} has not described its stored members", Engine::ClassName(type)));
    }
    if (!actual->IsOrDerivesFrom(declared)) FailTypeTag(actual->Name(), declared.Name());
    return *actual;
}

Engine::JsonValue WriteShared(const void* record, const RecordType& actual, const RecordType* declared,
                              Writer& writer) {
    std::string id;
    if (auto reference = writer.Reference(record, id)) return std::move(*reference);
    const Nesting nesting(writer);
    Engine::JsonObject members;
    if (!id.empty()) members.Append("$id", id);
    actual.WriteMembers(record, members, writer);
    // Types are compared by address, as DescribeRecord keeps one static RecordType per record. A
    // null `declared` never matches, so such a record always names its type.
    if (&actual != declared) members.Append("$type", actual.Name());
    return members;
}

std::pair<std::shared_ptr<void>, void*> ReadShared(const Engine::JsonValue& json, const RecordType& declared,
                                                   Reader& reader) {
    const Engine::JsonObject& members = json.AsObject();
    if (const Engine::JsonValue* reference = members.Find("$ref")) {
        const Reader::Shared& shared = reader.Find(IdText(*reference));
        if (!shared.Type->IsOrDerivesFrom(declared)) FailTypeTag(shared.Type->Name(), declared.Name());
        return {shared.Record, shared.Type->CastTo(shared.Record.get(), declared)};
    }
    const RecordType* actual = &declared;
    if (const Engine::JsonValue* type = members.Find("$type")) {
        actual = RecordType::Named(type->AsText());
        if (!actual || !actual->IsOrDerivesFrom(declared)) FailTypeTag(type->AsText(), declared.Name());
    }
    std::shared_ptr<void> record = actual->Make();
    // Remembered before its members are read, so that a member whose "$ref" leads back here finds
    // this record, though still partly filled.
    if (const Engine::JsonValue* id = members.Find("$id")) reader.Remember(IdText(*id), {record, actual});
    actual->ReadMembers(members, record.get(), reader);
    return {record, actual->CastTo(record.get(), declared)};
}

void CheckTypeTag(const Engine::JsonObject& members, const RecordType& type) {
    const Engine::JsonValue* tag = members.Find("$type");
    if (tag && tag->IsText() && tag->AsText() != type.Name()) FailTypeTag(tag->AsText(), type.Name());
}

// Two arguments A and B give name[[A],[B]], a single one name[[A]].
std::string GenericName(std::string_view name, std::initializer_list<std::string> arguments) {
    std::string result(name);
    result += "[";
    for (bool first = true; const std::string& argument : arguments) {
        if (!first) result += ",";
        first = false;
        result += "[" + argument + "]";
    }
    return result + "]";
}

}  // namespace Game::Save::Detail
