// The counter of one currency: the balance as a label that counts up and punches its icon on
// every change; gains announced from a place in the scene, and the money paid for each placed
// voxel, fly in as coin sprites and are counted when they land.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/currency_flow_object_type.h"
#include "game/economy/currency_type.h"
#include "game/ui/currency_flow.h"
#include "game/ui/ui_element.h"

class UiCurrency : public UiElement {
public:
    enum class CurrencyPanelType { Regular = 0, TotalCoin = 1, LevelEndCoin = 2 };
    enum class CurrencyAnimationType { Instant = 0, Animated = 1, Flow = 2 };

    // Seconds of one count-up.
    static constexpr float kCountTime = 1.0f;

    CurrencyPanelType panelType = CurrencyPanelType::Regular;
    CurrencyAnimationType animationType = CurrencyAnimationType::Animated;
    ::CurrencyType currencyType = ::CurrencyType::Money;
    bool abbrivate = true;
    bool format = false;
    bool useSpecialFormat = false;
    std::string specialFormat = "<sprite=0>{0}";
    // With Flow: the money paid for each placed voxel flies in from where it was earned. It is
    // stored at once, so nothing in the air can be lost; only the count waits for the coin.
    bool flyPayments = false;
    engine::Ref<engine::Text> currencyText;
    engine::Ref<engine::RectTransform> currencyFlowTarget;
    engine::Ref<engine::RectTransform> particleParent;
    engine::Ref<engine::Transform> icon;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    double shownCurrency = 0.0;
    bool isIconAnimating = false;

    bool isStatic() const { return panelType != CurrencyPanelType::Regular; }
    // What the label shows now (mid-count included).
    double Shown() const { return displayed_; }
    // Coins in the air whose amounts the label does not show yet.
    double InFlight() const { return inFlight_; }
    int FlightsInTheAir() const;

    // The stored balance at once, nothing in the air.
    void ShowStored();

    void OnEnable() override;
    void OnDisable() override;
    // Payments without a place to fly from are counted here, at the end of their frame.
    void LateUpdate() override;
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;

    void OnCurrencyChange(engine::Transform* senderPos, double amount, CurrencyFlowObjectType objectType,
                          ::CurrencyType type);
    // A sprite flight announced from the scene has landed: its amount is stored now.
    void OnFlowCoinReach(double amount);
    // A payment's coin has landed: its amount, stored already, is counted now.
    void OnFlowCoinShown(double amount);
    // Where flights end, in canvas units from the lower left. Laid out once a frame: every
    // voxel's coin asks, and each layout walks the whole canvas.
    glm::vec2 FlowTarget() const;
    // The world point `depth` in front of the main camera where flights end.
    glm::vec3 FlowTargetInWorld(float depth) const;

    // A gain stored already that is to arrive later (a credit shown on a card): the label leaves
    // it out until its coins land.
    void HoldBack(double amount);
    // The held amount flies in from a canvas position as a burst of `coins` delayed coins.
    void BurstIn(glm::vec2 canvasPos, double amount, int coins);

    // Coins of a bonus round's payment; the completing one pays in coins, the others in sparks.
    static constexpr int kJackpotCoins = 6;
    static constexpr int kSparksPerPayment = 14;

private:
    void CreateCurrencyFlow(glm::vec2 canvasPos, double amount, bool storesOnArrival);
    // A gain announced from a scene object that carries its own flight.
    void CreateWorldFlow(engine::Transform& sender, double amount, CurrencyFlowObjectType objectType);
    // A payment of the bonus round, stored already, flown from where it was earned.
    bool FlyPaymentThroughWorld(const glm::vec3& worldPoint, double amount);
    void ShowJackpot(const glm::vec3& worldPoint, double amount, float depth);
    void OnMoneyGiven(const glm::vec3& worldPoint, double amount);
    void OnVisibleCurrencyUpdate();
    engine::Routine CountRoutine(double from, double to);
    // Stored balance less what is still flying in.
    double Target() const;
    void UpdateCurrencyText(double currency);
    void IconAnimation();
    CurrencyFlow* FreeFlight();

    engine::RoutineHandle currentRoutine_;
    engine::Tween iconTween_;
    engine::Tween fade_;
    std::vector<engine::Ref<CurrencyFlow>> flights_;
    // Where the animated jackpot coins are drawn to; made on first use.
    engine::Ref<engine::Transform> worldTarget_;
    double displayed_ = 0.0;
    double inFlight_ = 0.0;
    // This frame's payments, until the place they were earned at is told.
    double unclaimed_ = 0.0;
    bool subscribed_ = false;
    mutable glm::vec2 flowTarget_{0.0f};
    mutable int64_t flowTargetFrame_ = -1;
};
