// The texts follow the purchase announcement, so a purchase from any panel shows one.
#include "game/ui/ui_upgrade_texts.h"

#include "game/economy/pello_upgrade_manager.h"
#include "game/minions/minion_controller.h"
#include "game/minions/minion_manager.h"
#include "game/ui/pello_floating_text.h"

// Turns an announced upgrade into one floating text. OnUpgrade asks LineOf for the words and
// colour, then Where for a spot, and shows the text only when both have a value, so a merge, or a
// purchase without a crew, shows nothing. No state is kept between upgrades: the spot is worked
// out from the crew as it stands at that moment.
std::optional<UiUpgradeTexts::Line> UiUpgradeTexts::LineOf(PelloUpgrade::UpgradeType type) {
    using Type = PelloUpgrade::UpgradeType;
    switch (type) {
        case Type::Income: return Line{"INCOME UP!", {0.45f, 1.0f, 0.5f, 1.0f}};
        case Type::Speed: return Line{"FASTER!", {1.0f, 0.75f, 0.25f, 1.0f}};
        case Type::Minion: return Line{"+1", {0.45f, 0.8f, 1.0f, 1.0f}};
        case Type::Merge: return std::nullopt;
    }
    return std::nullopt;
}

void UiUpgradeTexts::Awake() {
    PelloUpgradeManager::OnUpgrade.Subscribe(this, [this](PelloUpgrade::UpgradeType type) { OnUpgrade(type); });
}

void UiUpgradeTexts::OnUpgrade(PelloUpgrade::UpgradeType type) {
    const std::optional<Line> line = LineOf(type);
    const std::optional<glm::vec3> at = line ? Where(type) : std::nullopt;
    if (at) PelloFloatingText::TextAt(*at, line->text, line->color);
}

std::optional<glm::vec3> UiUpgradeTexts::Where(PelloUpgrade::UpgradeType type) {
    if (!MinionManager::HasInstance()) return std::nullopt;
    glm::vec3 sum(0.0f);
    int count = 0;
    for (const auto& minion : MinionManager::Instance()->currentMinions) {
        if (!minion) continue;
        const glm::vec3 head = minion->transform().Position() + glm::vec3(0.0f, kAbove, 0.0f);
        // A hire overwrites the sum instead of adding to it, so the last non-null minion in the
        // list wins and the division is by 1. With heads at x = 2 and x = 6, a hire gives 6 and a
        // speed upgrade (2 + 6) / 2 = 4.
        if (type == PelloUpgrade::UpgradeType::Minion) {
            sum = head;
            count = 1;
        } else {
            sum += head;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    return sum / static_cast<float>(count);
}
