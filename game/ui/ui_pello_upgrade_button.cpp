// The upgrade button's rules; the purchase itself is the economy's.
#include "game/ui/ui_pello_upgrade_button.h"

#include "game/economy/currency_manager.h"
#include "game/economy/pello_string_extensions.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/feedback/sound_manager.h"
#include "game/ui/upgrade_purchase.h"
#include "game/minions/minion_manager.h"
#include "game/ui/ui_pello_upgrade_button_animation.h"
#include "game/ui/ui_pello_upgrade_reminder_indicator.h"

std::string UiPelloUpgradeButton::Format(const std::string& format, const std::string& value) {
    std::string out = format;
    const size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}

void UiPelloUpgradeButton::Start() {
    if (!button) return;
    button->onClick.Subscribe(this, [this] { OnButtonClick(); });
    // A card that cannot be bought now answers a tap with a soft no.
    button->onRefusedTap.Subscribe(this, [] { SoundManager::PlaySound(Sounds::Denied); });
}

void UiPelloUpgradeButton::Initialize() {
    if (isInitialized) return;
    CurrencyManager::OnCurrencyValueChanged.Subscribe(this, [this](std::optional<CurrencyType> type) {
        OnCurrencyValueChange(type);
    });
    PelloUpgradeManager::OnUpgrade.Subscribe(this, [this](PelloUpgrade::UpgradeType type) { OnUpgrade(type); });
    Refresh();
    CheckIfRemindToUpgrade();
    isInitialized = true;
}

// The maximum is tested before the price: a maxed upgrade reads "MAX" whatever the balance, so the
// label does not flip back to a price when money is spent elsewhere. A Merge card with no merge
// possible reads like an unaffordable one: greyed price, no reminder.
void UiPelloUpgradeButton::Refresh() {
    const PelloUpgrade* upgrade = Upgrade(upgradeType);
    if (!upgrade) return;
    shown_ = ShownFor(*upgrade);
    if (!upgrade->IsAvailable()) {
        SetUnavailable();
    } else if (!upgrade->CanUpgrade()) {
        SetEnabled(false);
        UpdatePriceText(true, true);
        UpdateLevelText();
    } else if (!upgrade->CanAfford() || !MergeOpen()) {
        SetEnabled(false);
        UpdatePriceText(false, false);
        UpdateLevelText();
    } else {
        SetEnabled(true);
        UpdatePriceText(true, false);
        UpdateLevelText();
    }
    CheckIfRemindToUpgrade();
}

bool UiPelloUpgradeButton::MergeOpen() const { return upgradeType != PelloUpgrade::UpgradeType::Merge || isOpenable; }

void UiPelloUpgradeButton::SetUnavailable() {
    if (visual) visual->SetActive(false);
    if (unlockImage) unlockImage->SetActive(true);
    if (button) button->interactable = false;
}

void UiPelloUpgradeButton::SetEnabled(bool isOn) {
    if (visual) visual->SetActive(true);
    if (unlockImage) unlockImage->SetActive(false);
    if (upgradeType == PelloUpgrade::UpgradeType::Merge && !isOpenable) {
        if (button) button->interactable = false;
        return;
    }
    const std::optional<engine::Color>& picture = isOn ? defaultIconSprite : grayScaleIconSprite;
    if (icon && picture) icon->color = *picture;
    if (button) button->interactable = isOn;
}

void UiPelloUpgradeButton::UpdatePriceText(bool isOn, bool isMax) {
    if (!priceText) return;
    if (isMax) {
        priceText->text = "MAX";
        return;
    }
    const PelloUpgrade* upgrade = Upgrade(upgradeType);
    const std::string price = upgrade ? PelloStringExtensions::AbbrivateNum(upgrade->CurrentPrice()) : "";
    priceText->text = (isOn ? currencyOnIcon : currencyOffIcon) + Format(priceTextFormat, price);
}

void UiPelloUpgradeButton::UpdateLevelText() {
    const PelloUpgrade* upgrade = Upgrade(upgradeType);
    if (levelText && upgrade) levelText->text = Format(levelTextFormat, std::to_string(upgrade->CurrentLevel()));
}

void UiPelloUpgradeButton::CheckIfRemindToUpgrade() {
    const PelloUpgrade* upgrade = Upgrade(upgradeType);
    if (!UpgradeReminderSc || !upgrade) return;
    const bool remind = upgrade->CanAfford() && upgrade->CanUpgrade() && upgrade->IsAvailable() && MergeOpen();
    UpgradeReminderSc->gameObject().SetActive(remind);
    if (remind) UpgradeReminderSc->PlayReminderAnimation();
}

UiPelloUpgradeButton::Shown UiPelloUpgradeButton::ShownFor(const PelloUpgrade& upgrade) const {
    return {upgrade.IsAvailable(), upgrade.CanUpgrade(), upgrade.CanAfford(), MergeOpen(), upgrade.CurrentLevel(),
            upgrade.CurrentPrice()};
}

bool UiPelloUpgradeButton::ShowsOff() const {
    const PelloUpgrade* upgrade = Upgrade(upgradeType);
    if (!upgrade || !shown_ || *shown_ != ShownFor(*upgrade)) return false;
    return !(shown_->available && shown_->upgradable && shown_->affordable && shown_->open);
}

// Every voxel pays, so the balance changes many times a frame; the card is redrawn only when
// something it shows has changed.
void UiPelloUpgradeButton::OnCurrencyValueChange(std::optional<CurrencyType> type) {
    const PelloUpgrade* upgrade = Upgrade(upgradeType);
    if (type && upgrade && *type == upgrade->currencyType && (!shown_ || *shown_ != ShownFor(*upgrade))) Refresh();
}

void UiPelloUpgradeButton::OnUpgrade(PelloUpgrade::UpgradeType type) {
    if (type == upgradeType) Refresh();
}

// A tap is only taken while the button is interactable, so availability and the maximum were
// tested by Refresh.
void UiPelloUpgradeButton::OnButtonClick() {
    if (PelloUpgrade* upgrade = Upgrade(upgradeType)) UpgradePurchase::Buy(*upgrade, OnUpgradeButtonPressed);
}

void UiPelloUpgradeButton::Update() {
    if (upgradeType == PelloUpgrade::UpgradeType::Merge) CheckMerge();
}

void UiPelloUpgradeButton::CheckMerge() {
    if (!button || !MinionManager::HasInstance()) return;
    const bool possible = MinionManager::Instance()->IsMergeAvailable() != -1;
    if (!possible && isOpenable) {
        isOpenable = false;
        Refresh();
    } else if (possible && !button->interactable) {
        const bool opened = !isOpenable;
        isOpenable = true;
        // A card left off by what it shows (no money yet) stays off: it is redrawn only when the
        // merge opens or something it shows has changed.
        if (opened || !ShowsOff()) Refresh();
    } else {
        return;
    }
    if (buttonAnimation) buttonAnimation->CheckButtonStatus();
}
