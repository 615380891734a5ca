// What the player bot buys: a minion while the crew is small (unless it costs far more than Income
// or Speed), a merge when one is possible and the crew is large (unless it costs far more than
// Income or Speed), otherwise the cheapest of Income, Speed and Minion.
#pragma once

#include <array>
#include <optional>

#include "game/economy/pello_upgrade.h"

class BotShopping {
public:
    using UpgradeType = PelloUpgrade::UpgradeType;
    // Below this many minions the bot saves for the next one before anything else.
    static constexpr int kSmallCrew = 6;
    // A small crew's minion dearer than this many times the cheaper of Income and Speed waits.
    static constexpr double kDearMinionFactor = 3.0;
    // Merging shrinks the crew by two, which a small crew on short walks cannot afford.
    static constexpr int kMergeCrew = 12;
    // A merge dearer than this many times the cheaper of Income and Speed waits.
    static constexpr double kDearMergeFactor = 3.0;

    // What the upgrade panel would show of one upgrade.
    struct Offer {
        // Open at this game level and below its maximum: the button could become active.
        bool open = false;
        bool affordable = false;
        double price = 0.0;
    };
    struct Shop {
        int crew = 0;
        bool mergePossible = false;
        std::array<Offer, PelloUpgrade::kUpgradeTypeCount> offers{};
        const Offer& operator[](UpgradeType type) const { return offers[static_cast<size_t>(type)]; }
    };

    // The upgrade to buy now, or nothing while the bot saves up or nothing is open.
    static std::optional<UpgradeType> Choose(const Shop& shop);
    // The shop as the managers of the running game show it.
    static Shop Look();
    // Buys what Choose picks through the upgrade button's purchase; the type bought, if any.
    static std::optional<UpgradeType> BuyOne();
};
