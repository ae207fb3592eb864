#include "engine/scene/Ref.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace Engine {
namespace Detail {
namespace {

/// Slot 0 before the first allocation, so that a default handle resolves even during static initialisation.
HandleSlot emptySlot[1];

/// The slots behind every handle. It is never destroyed, because tracked statics may outlive any other static.
class HandleTable {
public:
    static HandleTable& Get() {
        static HandleTable* table = new HandleTable;
        return *table;
    }

    Handle Allocate(Tracked* target) {
        std::uint32_t slot;
        if (freeSlots.empty()) {
            slot = static_cast<std::uint32_t>(slots.size());
            slots.push_back({});
            handleSlots = slots.data();
        } else {
            slot = freeSlots.back();
            freeSlots.pop_back();
        }
        slots[slot] = {target, ++lastSerial};
        return {lastSerial, slot};
    }

    /// A serial of 0 marks a free slot: no handle but the default one has it.
    void Free(Handle handle) {
        HandleSlot& slot = slots[handle.Slot];
        if (handle.Slot == 0 || slot.Serial != handle.Serial) return;
        slot = {};
        freeSlots.push_back(handle.Slot);
    }

    /// Makes a reserved handle resolve to its target, unless another copy took it already.
    bool Claim(Handle reserved, Tracked* target) {
        HandleSlot& slot = slots[reserved.Slot];
        if (slot.Serial != reserved.Serial || slot.Target) return false;
        slot.Target = target;
        return true;
    }

    bool IsUnclaimed(Handle reserved) const {
        const HandleSlot& slot = slots[reserved.Slot];
        return slot.Serial == reserved.Serial && !slot.Target;
    }

private:
    HandleTable() : slots(1) { handleSlots = slots.data(); }

    std::vector<HandleSlot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t lastSerial = 0;
};

}  // namespace

HandleSlot* handleSlots = emptySlot;

void ThrowNone(const std::type_info& type) {
    throw NoneReferenceError(fmt::format("A reference to {} was used while it points at nothing", ClassName(type)));
}

CopyTable::CopyTable() : outer(current) {
    current = this;
}

CopyTable::~CopyTable() {
    current = outer;
    // Reserved handles that no copy took would otherwise hold their slots for ever.
    for (const auto& [serial, handle] : reserved) {
        if (HandleTable::Get().IsUnclaimed(handle)) HandleTable::Get().Free(handle);
    }
}

void CopyTable::Enlist(Handle original) {
    if (original.Serial == 0 || reserved.contains(original.Serial)) return;
    reserved.emplace(original.Serial, HandleTable::Get().Allocate(nullptr));
}

Handle CopyTable::Find(Handle original) const {
    const auto found = reserved.find(original.Serial);
    return found == reserved.end() ? original : found->second;
}

}  // namespace Detail

Tracked::Tracked() : handle(Detail::HandleTable::Get().Allocate(this)) {}

Tracked::Tracked(const Tracked& original) {
    const Handle reserved = Detail::CopyTable::Translate(original.handle);
    const bool enlisted = reserved != original.handle;
    handle = enlisted && Detail::HandleTable::Get().Claim(reserved, this) ? reserved
                                                                          : Detail::HandleTable::Get().Allocate(this);
}

void Tracked::Untrack() {
    if (Detail::Resolve(handle) == this) Detail::HandleTable::Get().Free(handle);
}

}  // namespace Engine
