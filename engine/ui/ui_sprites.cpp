// The sprite table, indexed as the markup numbers them.
#include "engine/ui/ui_sprites.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Built on first use, so a call during static initialisation still finds a table. An empty
// optional marks a number with no sprite.
std::vector<std::optional<UiSprite>>& Table() {
    static std::vector<std::optional<UiSprite>> table;
    return table;
}

uint64_t& GenerationSlot() {
    static uint64_t generation = 0;
    return generation;
}

}  // namespace

void UiSprites::Set(int index, UiSprite sprite) {
    if (index < 0) throw std::invalid_argument("UiSprites::Set: index " + std::to_string(index) + " is negative");
    auto& table = Table();
    // Setting 5 in an empty table makes six slots, 0 to 4 empty. Growing can move the sprites,
    // which invalidates pointers handed out by Get.
    if (static_cast<size_t>(index) >= table.size()) table.resize(static_cast<size_t>(index) + 1);
    table[static_cast<size_t>(index)] = std::move(sprite);
    ++GenerationSlot();
}

const UiSprite* UiSprites::Get(int index) {
    const auto& table = Table();
    if (index < 0 || static_cast<size_t>(index) >= table.size() || !table[static_cast<size_t>(index)]) return nullptr;
    return &*table[static_cast<size_t>(index)];
}

void UiSprites::Clear() {
    Table().clear();
    // Counts on rather than restarting, so a generation remembered from before the clear can't
    // match a later table.
    ++GenerationSlot();
}

uint64_t UiSprites::Generation() { return GenerationSlot(); }

}  // namespace engine
