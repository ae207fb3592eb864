/*
 * Maps records to their stored form and back by way of described types. The registry, shared by
 * the whole program and guarded by its lock, finds a RecordType by stored name or by class.
 * Writing values that may share records takes two passes: a counting Writer, then the one Second
 * makes from it, which hands out the ids. Reader keeps records by id for later references.
 * RecordType's member functions walk the chain of bases, converting the record pointer at each
 * step.
 */
#include "game/core/save/RecordType.h"

#include <mutex>

#include <fmt/format.h>

#include "engine/core/JsonText.h"

namespace Game::Save {

namespace {

/// Room for the "$content" wrapper of the top level and of an untyped leaf, within what the reader accepts.
constexpr int MaxWrittenDepth = Engine::JsonLimits{}.MaxDepth - 2;

// The pointers are not owned and entries are not removed, so a registered RecordType must outlive
// every lookup.
struct Registry {
    std::mutex Lock;
    std::map<std::string, const RecordType*, std::less<>> ByName;
    std::map<std::type_index, const RecordType*> ByType;
};

Registry& Types() {
    // Built on first use, so a RecordType constructed during static initialization finds it ready.
    static Registry registry;
    return registry;
}

}  // namespace

Writer Writer::Second() const {
    Writer second(false);
    // Only the counts carry over; ids and depth start afresh.
    second.counts = counts;
    return second;
}

std::optional<Engine::JsonValue> Writer::Reference(const void* record, std::string& id) {
    id.clear();
    if (counting) {
        if (++counts[record] == 1) return std::nullopt;
        // The "0" is a placeholder. Returning a reference on the second visit keeps the counting
        // pass from walking a record again, which also ends cycles.
        return Engine::JsonObject{{"$ref", "0"}};
    }
    if (counts[record] <= 1) return std::nullopt;
    if (const auto earlier = ids.find(record); earlier != ids.end()) {
        return Engine::JsonObject{{"$ref", earlier->second}};
    }
    // For a record counted twice, the first visit gives id "1" and the next returns a "$ref" to
    // "1". The id is entered before the caller writes the members, so a cycle can refer back.
    id = std::to_string(ids.size() + 1);
    ids.emplace(record, id);
    return std::nullopt;
}

void Writer::Enter() {
    if (++depth > MaxWrittenDepth) {
        // Nesting's destructor does not run when its constructor throws, so the level is taken
        // back here.
        --depth;
        throw Engine::JsonError(fmt::format("The value is nested more than {} levels deep", MaxWrittenDepth));
    }
}

void Reader::Remember(const std::string& id, Shared record) {
    ids.insert_or_assign(id, std::move(record));
}

const Reader::Shared& Reader::Find(const std::string& id) const {
    const auto found = ids.find(id);
    if (found == ids.end()) throw Engine::JsonError(fmt::format("No record carries the \"$id\" \"{}\"", id));
    return found->second;
}

void Reader::Abandon() {
    // Resetting members drops the pointers records hold to each other; the map keeps each record
    // alive until all are reset.
    for (const auto& [id, shared] : ids) shared.Type->ResetMembers(shared.Record.get());
    ids.clear();
}

RecordType::RecordType(std::string_view name, std::type_index type, const RecordType* base, Cast toBase, Maker make,
                       std::vector<Member> members)
    : name(name), type(type), base(base), toBase(toBase), make(make), members(std::move(members)) {
    Registry& registry = Types();
    const std::scoped_lock lock(registry.Lock);
    // Checked before either map changes, so a clash leaves the registry as it was. Describing the
    // same class again replaces its entry.
    if (const auto taken = registry.ByName.find(name); taken != registry.ByName.end() && taken->second->type != type) {
        throw std::logic_error(fmt::format("Two record types are stored as {}", name));
    }
    registry.ByName.insert_or_assign(std::string(name), this);
    registry.ByType.insert_or_assign(type, this);
}

bool RecordType::IsOrDerivesFrom(const RecordType& other) const {
    for (const RecordType* step = this; step; step = step->base) {
        // Types are compared by address, and a type counts as deriving from itself.
        if (step == &other) return true;
    }
    return false;
}

void RecordType::WriteMembers(const void* record, Engine::JsonObject& into, Writer& writer) const {
    for (const Member& member : members) into.Append(std::string(member.Name), member.Write(record, writer));
    if (base) base->WriteMembers(toBase(const_cast<void*>(record)), into, writer);
}

void RecordType::ReadMembers(const Engine::JsonObject& from, void* record, Reader& reader) const {
    for (const Member& member : members) {
        if (const Engine::JsonValue* value = from.Find(member.Name)) member.Read(*value, record, reader);
    }
    // The base reads from the same object, since members of all levels lie side by side in it.
    if (base) base->ReadMembers(from, toBase(record), reader);
}

void RecordType::ResetMembers(void* record) const {
    for (const Member& member : members) member.Reset(record);
    if (base) base->ResetMembers(toBase(record));
}

std::shared_ptr<void> RecordType::Make() const {
    if (!make) throw StoredTypeError(fmt::format("No record of the type {} can be made", name));
    return make();
}

void* RecordType::CastTo(void* record, const RecordType& target) const {
    for (const RecordType* step = this; step; step = step->base) {
        if (step == &target) return record;
        // A base may lie at another address within the record, so the pointer moves along with
        // each step.
        record = step->toBase ? step->toBase(record) : record;
    }
    throw StoredTypeError(fmt::format("A {} is no {}", name, target.name));
}

const RecordType* RecordType::Named(std::string_view name) {
    Registry& registry = Types();
    const std::scoped_lock lock(registry.Lock);
    const auto found = registry.ByName.find(name);
    return found == registry.ByName.end() ? nullptr : found->second;
}

const RecordType* RecordType::Of(std::type_index type) {
    Registry& registry = Types();
    const std::scoped_lock lock(registry.Lock);
    const auto found = registry.ByType.find(type);
    return found == registry.ByType.end() ? nullptr : found->second;
}

}  // namespace Game::Save
