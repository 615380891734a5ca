// The memory store: the base class already keeps every value, so there is nothing to persist.
#include "engine/storage/memory_store.h"

namespace engine {

bool MemoryStore::OnSet(const std::string&, const Value&) {
    return true;
}
void MemoryStore::OnDelete(const std::string&) {}
void MemoryStore::OnDeleteAll() {}

}  // namespace engine
