// A floating text over the crew for each upgrade bought: the new minion says "+1", a faster
// crew "FASTER!", a richer one "INCOME UP!". Merges have their own label on the merged minion.
#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "game/economy/pello_upgrade.h"

class UiUpgradeTexts : public engine::Behaviour {
public:
    // Above the minion's head, world units.
    static constexpr float kAbove = 3.2f;

    struct Line {
        std::string text;
        engine::Color color;
    };
    // None for an upgrade that shows no text.
    static std::optional<Line> LineOf(PelloUpgrade::UpgradeType type);

    void Awake() override;
    void OnUpgrade(PelloUpgrade::UpgradeType type);

private:
    // The newest minion's head for a hire, the middle of the crew otherwise; none without a crew.
    static std::optional<glm::vec3> Where(PelloUpgrade::UpgradeType type);
};
