// Base of every engine object that handles can point at: a slot in one table, checked by generation.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the whole run; never reused, unlike slots.
    int InstanceId() const { return instanceId_; }
    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }

    // Whether the slot still holds the object that had this generation.
    static Object* Lookup(uint32_t slot, uint32_t generation) {
        if (slot >= tableSize_ || tableData_[slot].generation != generation) return nullptr;
        return tableData_[slot].object;
    }

private:
    struct Entry {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    static std::vector<Entry>& Table();
    static std::vector<uint32_t>& FreeSlots();
    // The table's storage as seen by the inlined Lookup, which handles check many times a frame;
    // refreshed whenever the table grows.
    static inline const Entry* tableData_ = nullptr;
    static inline uint32_t tableSize_ = 0;

    uint32_t slot_;
    uint32_t generation_;
    int instanceId_;
};

}  // namespace engine
