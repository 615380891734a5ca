// One upgrade's button: its level and price, greyed when it cannot be bought, a reminder when it
// can, and the purchase on a tap.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/currency_type.h"
#include "game/economy/pello_upgrade.h"
#include "game/economy/pello_upgrade_manager.h"

class UiPelloUpgradeButtonAnimation;
class UiPelloUpgradeReminderIndicator;

class UiPelloUpgradeButton : public engine::Behaviour {
public:
    std::function<void()> OnUpgradeButtonPressed;
    PelloUpgrade::UpgradeType upgradeType = PelloUpgrade::UpgradeType::Income;
    engine::Ref<engine::GameObject> visual;
    engine::Ref<engine::Button> button;
    engine::Ref<UiPelloUpgradeReminderIndicator> UpgradeReminderSc;
    engine::Ref<engine::GameObject> unlockImage;
    engine::Ref<UiPelloUpgradeButtonAnimation> buttonAnimation;
    engine::Ref<engine::Image> icon;
    // The icon's "pictures" are its colours; unset leaves the icon as it is.
    std::optional<engine::Color> defaultIconSprite, grayScaleIconSprite;
    engine::Ref<engine::Text> levelText, priceText;
    std::string levelTextFormat = "{0}";
    std::string priceTextFormat = "{0}";
    std::string currencyOnIcon, currencyOffIcon;
    bool isOpenable = true;
    bool isInitialized = false;

    // "{0}" in the format replaced by the value.
    static std::string Format(const std::string& format, const std::string& value);

    // Once: finds the upgrade, listens to balance and upgrade changes, refreshes.
    void Initialize();
    // Locked, maxed, unaffordable (or no merge possible) or buyable, in that order of tests; then
    // the reminder.
    void Refresh();
    void SetEnabled(bool isOn);
    void UpdatePriceText(bool isOn, bool isMax);
    void UpdateLevelText();
    void CheckIfRemindToUpgrade();
    void OnButtonClick();

    // Listens to its button's clicks.
    void Start() override;
    // Merge buttons follow whether a merge is possible.
    void Update() override;

private:
    // What the card shows depends on the balance only through these.
    struct Shown {
        bool available, upgradable, affordable, open;
        int level;
        double price;
        bool operator==(const Shown&) const = default;
    };
    Shown ShownFor(const PelloUpgrade& upgrade) const;

    std::optional<Shown> shown_;
    // Whether the card is drawn, as things stand, as one that cannot be bought now.
    bool ShowsOff() const;
    // Looked up on every use: the manager owns its upgrades and may be gone.
    static PelloUpgrade* Upgrade(PelloUpgrade::UpgradeType type) { return PelloUpgradeManager::GetUpgrade(type); }
    void SetUnavailable();
    bool MergeOpen() const;
    void OnCurrencyValueChange(std::optional<CurrencyType> type);
    void OnUpgrade(PelloUpgrade::UpgradeType type);
    void CheckMerge();
};
