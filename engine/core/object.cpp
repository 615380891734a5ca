// The slot table behind Object handles.
#include "engine/core/object.h"

namespace engine {

namespace {
// Construction takes a freed slot or grows the table, and destruction clears the slot and frees
// it. Both steps raise the slot's generation, which is how a handle to a dead object stops
// matching in Lookup.
int nextInstanceId = 1;
}

std::vector<Object::Entry>& Object::Table() {
    static std::vector<Entry> table;
    return table;
}

std::vector<uint32_t>& Object::FreeSlots() {
    static std::vector<uint32_t> freeSlots;
    return freeSlots;
}

Object::Object() : instanceId_(nextInstanceId++) {
    auto& table = Table();
    auto& freeSlots = FreeSlots();
    if (freeSlots.empty()) {
        slot_ = static_cast<uint32_t>(table.size());
        table.push_back({});
        tableData_ = table.data();
        tableSize_ = static_cast<uint32_t>(table.size());
    } else {
        slot_ = freeSlots.back();
        freeSlots.pop_back();
    }
    // Generation 0 is what an empty handle carries, so live objects start at 1.
    Entry& entry = table[slot_];
    entry.generation = entry.generation + 1 == 0 ? 1 : entry.generation + 1;
    entry.object = this;
    generation_ = entry.generation;
}

Object::~Object() {
    Entry& entry = Table()[slot_];
    entry.object = nullptr;
    // A fresh slot goes from 0 to 1 while its first object lives, 2 after its death and 3 for the
    // next.
    ++entry.generation;
    FreeSlots().push_back(slot_);
}

}  // namespace engine
