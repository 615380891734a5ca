// A label with the saved level number, counted from one, read whenever it is shown; "Bonus"
// while a bonus round is in play.
#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/ui/ui_element.h"

class UiLevelUpdater : public UiElement {
public:
    static constexpr const char* kBonusText = "Bonus";

    engine::Ref<engine::Text> levelText;
    bool addLevelText = true;
    // The level just finished once the saved level has moved on.
    bool showMinusOne = false;
    // The level the game scene was loaded with, whether or not the saved level has moved on
    // since (a level ended by the developer's hook has not).
    bool showLevelInPlay = false;

    // The saved level of the game scene in play, noted by the interface at each scene load.
    static inline std::optional<int> levelInPlay;

    // "Level 3" (or "3") for saved level 2, "Level 2" with showMinusOne.
    static std::string LevelText(int savedLevel, bool addLevelText, bool showMinusOne);
    // Whether the game scene in play is a bonus round.
    static bool InBonusRound();

    void OnEnable() override;
};
