// Counting: every change counts from the value shown to the stored balance less the coins still
// in the air, so a change that arrives mid-count never makes the counter overshoot.
#include "game/ui/ui_currency.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_screen_rect.h"
#include "game/economy/currency_manager.h"
#include "game/economy/money_manager.h"
#include "game/economy/number_format.h"
#include "game/economy/pello_string_extensions.h"
#include "game/framework/wait/wait.h"
#include "game/ui/ui_game_sprites.h"
#include "game/ui/ui_level_updater.h"
#include "game/ui/ui_manager.h"
#include "game/ui/currency_flow_object.h"
#include "game/ui/currency_flow_particle.h"
#include "game/ui/pello_collect_animation.h"
#include "game/ui/pello_deliver_animation.h"
#include "game/ui/ui_flight_templates.h"
#include "engine/render/camera.h"
#include "game/flow/save_data.h"

namespace {

constexpr float kCoinSize = 84.0f;

// Without a manager the balance reads as zero, so a counter enabled before the economy exists
// shows 0 instead of failing.
double Stored(CurrencyType type) { return CurrencyManager::HasInstance() ? CurrencyManager::GetAmount(type) : 0.0; }

}  // namespace

// Scans the pool that FreeFlight fills. Finished flights stay in it for reuse, so its size is not
// the number of coins flying.
int UiCurrency::FlightsInTheAir() const {
    return static_cast<int>(std::count_if(flights_.begin(), flights_.end(), [](const engine::Ref<CurrencyFlow>& f) {
        return f && f->InFlight();
    }));
}

void UiCurrency::OnEnable() {
    // A level-end panel shows the session's earnings once and never subscribes. Total panels skip
    // the subscription too, but fall through to the stored balance.
    if (panelType == CurrencyPanelType::LevelEndCoin) {
        UpdateCurrencyText(CurrencyManager::HasInstance() ? CurrencyManager::GetSessionAmount(currencyType) : 0.0);
        return;
    }
    // subscribed_ keeps a repeated enable from registering the same handlers twice; OnDisable
    // clears it again.
    if (panelType == CurrencyPanelType::Regular && !subscribed_) {
        subscribed_ = true;
        CurrencyManager::OnCurrencyChange.Subscribe(
            this, [this](engine::Transform* sender, double amount, CurrencyFlowObjectType kind, ::CurrencyType type) {
                OnCurrencyChange(sender, amount, kind, type);
            });
        if (flyPayments) {
            MoneyManager::OnMoneyGiven.Subscribe(this, [this](glm::vec3 point, double amount) { OnMoneyGiven(point, amount); });
        }
    }
    ShowStored();
}

void UiCurrency::ShowStored() {
    // Coins still flying when this runs are already part of the new label value. Their later
    // landings subtract from zero, which OnFlowCoinShown clamps.
    inFlight_ = unclaimed_ = 0.0;
    shownCurrency = Stored(currencyType);
    UpdateCurrencyText(shownCurrency);
}

void UiCurrency::OnDisable() {
    if (panelType != CurrencyPanelType::Regular) return;
    subscribed_ = false;
    CurrencyManager::OnCurrencyChange.Unsubscribe(this);
    MoneyManager::OnMoneyGiven.Unsubscribe(this);
    // The handle is cleared along with the routine, so the next change starts a fresh count.
    if (currentRoutine_.IsRunning()) StopRoutine(currentRoutine_);
    currentRoutine_ = {};
}

// Sorts a change into three cases. With a sender under Flow, the gain is only announced and gets
// stored on landing; a payment without a sender is stored but waits for its place; everything else
// is counted now.
void UiCurrency::OnCurrencyChange(engine::Transform* senderPos, double amount, CurrencyFlowObjectType objectType,
                                  ::CurrencyType type) {
    if (type != currencyType) return;
    const bool flow = animationType == CurrencyAnimationType::Flow;
    if (flow && senderPos) {
        if (objectType != CurrencyFlowObjectType::UiSprite) {
            CreateWorldFlow(*senderPos, amount, objectType);
        } else if (const auto at = UIManager::WorldToCanvas(senderPos->Position())) {
            CreateCurrencyFlow(*at, amount, true);
        } else {
            // No camera to fly from: the gain is not lost.
            CurrencyManager::CurrencyAdd(amount, type);
        }
        return;
    }
    // Only gains wait here. Spending has nothing to fly in, so it goes straight to the count.
    if (flow && flyPayments && amount > 0.0 && !senderPos) {
        unclaimed_ += amount;
        return;
    }
    OnVisibleCurrencyUpdate();
}

// Pairs a payment with the amount OnCurrencyChange parked in unclaimed_, so that change has to
// come first. If less is waiting than was paid, nothing flies.
void UiCurrency::OnMoneyGiven(const glm::vec3& worldPoint, double amount) {
    if (currencyType != ::CurrencyType::Money || unclaimed_ < amount) return;
    // A false result leaves both sums untouched, so falling through to the canvas coin cannot
    // deduct the payment twice.
    if (UiLevelUpdater::InBonusRound() && FlyPaymentThroughWorld(worldPoint, amount)) return;
    const auto at = UIManager::WorldToCanvas(worldPoint);
    if (!at) return;  // counted with the frame's other payments
    // Moving the amount from one sum to the other leaves Target() unchanged: with 120 stored and 5
    // waiting, it is 115 before and after.
    unclaimed_ -= amount;
    inFlight_ += amount;
    CreateCurrencyFlow(*at, amount, false);
}

void UiCurrency::LateUpdate() {
    if (unclaimed_ == 0.0) return;
    // Cleared before the update, because Target() subtracts it and the count would otherwise end
    // short by this amount.
    unclaimed_ = 0.0;
    OnVisibleCurrencyUpdate();
}

// Leaves inFlight_ alone: an announced gain was not in the balance while flying, so it was never
// held back from the label.
void UiCurrency::OnFlowCoinReach(double amount) { CurrencyManager::CurrencyAdd(amount, currencyType); }

void UiCurrency::OnFlowCoinShown(double amount) {
    inFlight_ = std::max(0.0, inFlight_ - amount);
    // Shares of one payment need not add up to it exactly: the last landing leaves no crumb.
    if (inFlight_ <= 1e-9 * std::max(1.0, Stored(currencyType))) inFlight_ = 0.0;
    OnVisibleCurrencyUpdate();
}

// With 120 stored, 15 in the air and 5 not yet claimed, the label heads for 100.
double UiCurrency::Target() const { return Stored(currencyType) - inFlight_ - unclaimed_; }

void UiCurrency::OnVisibleCurrencyUpdate() {
    if (currentRoutine_.IsRunning()) StopRoutine(currentRoutine_);
    currentRoutine_ = {};
    const double target = Target();
    // shownCurrency jumps to the goal here, while displayed_ follows step by step during the
    // count.
    shownCurrency = target;
    if (animationType == CurrencyAnimationType::Instant || !gameObject().ActiveInHierarchy()) {
        UpdateCurrencyText(target);
        return;
    }
    // Starting from displayed_ lets an interrupted count go on from the number on screen instead
    // of jumping.
    currentRoutine_ = StartRoutine(CountRoutine(displayed_, target));
}

// Linear over kCountTime: from 100 to 200, a quarter of a second in, the label reads 125.
engine::Routine UiCurrency::CountRoutine(double from, double to) {
    float t = 0.0f;
    while (t < kCountTime) {
        UpdateCurrencyText(from + (to - from) * static_cast<double>(t / kCountTime));
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
    // The loop stops once t passes the end, so its last step usually falls short; this line sets
    // the exact goal.
    UpdateCurrencyText(to);
}

void UiCurrency::UpdateCurrencyText(double currency) {
    const bool changed = currency != displayed_;
    // Recorded even when there is no label, since later counts start from it.
    displayed_ = currency;
    if (changed) IconAnimation();
    if (!currencyText) return;
    std::string text = abbrivate ? PelloStringExtensions::AbbrivateNum(currency)
                                 : (format ? NumberFormat::N0(currency) : NumberFormat::WholeDigits(currency));
    // Blank text from a formatter, and zero in the plain digits form, both become "0", so the
    // label is never empty.
    if (text.find_first_not_of(" \t") == std::string::npos || (!abbrivate && !format && currency == 0.0)) text = "0";
    if (useSpecialFormat && specialFormat.find_first_not_of(" \t") != std::string::npos) {
        std::string wrapped = specialFormat;
        // Only the first {0} is replaced: "<sprite=0>{0}" with 250 gives "<sprite=0>250". A
        // template without the placeholder is shown as it stands.
        if (const size_t at = wrapped.find("{0}"); at != std::string::npos) wrapped.replace(at, 3, text);
        text = wrapped;
    }
    // Neighbouring steps of a count can format alike, so the label is written only when its text
    // differs.
    if (currencyText->text != text) currencyText->text = text;
}

void UiCurrency::IconAnimation() {
    // A count changes the value nearly every frame; this gate lets a new punch start at most every
    // 0.1 seconds instead of restarting each frame.
    if (isIconAnimating || !icon) return;
    isIconAnimating = true;
    const engine::Ref<UiCurrency> self = this;
    Pello::WaitSystem::Wait::JustWait(0.1f)->OnComplete([self] {
        if (self) self->isIconAnimating = false;
    });
    iconTween_.Kill();
    // A punch lasts 0.2 seconds but may be replaced after 0.1. Resetting the scale keeps a
    // half-finished punch from becoming the next one's rest size.
    icon->SetLocalScale(glm::vec3(1.0f));
    iconTween_ = engine::Tweens::PunchScale(icon, glm::vec3(0.2f), 0.2f, 0, 0.0f);
}

// The duration argument is not used: the fade takes 0.2 seconds and begins at zero whatever the
// current alpha.
void UiCurrency::Appear(bool isInstant, float) {
    fade_.Kill();
    if (!canvasGroup) return;
    if (isInstant) {
        canvasGroup->alpha = 1.0f;
        return;
    }
    canvasGroup->alpha = 0.0f;
    const engine::Ref<engine::CanvasGroup> group = canvasGroup;
    fade_ = engine::Tweens::Float(group, 0.0f, 1.0f, 0.2f, [group](float a) {
        if (group) group->alpha = a;
    });
}

void UiCurrency::Disappear(bool isInstant, float) {
    fade_.Kill();
    if (!canvasGroup) return;
    if (isInstant) {
        canvasGroup->alpha = 0.0f;
        return;
    }
    const engine::Ref<engine::CanvasGroup> group = canvasGroup;
    // Starts at the current alpha, so hiding during a fade-in continues from there without a flash
    // to full.
    fade_ = engine::Tweens::Float(group, canvasGroup->alpha, 0.0f, 0.2f, [group](float a) {
        if (group) group->alpha = a;
    });
}

// Without a currencyFlowTarget the coins head for the counter's own object; with no canvas
// rectangle to be found, they head for the lower left corner.
glm::vec2 UiCurrency::FlowTarget() const {
    const int64_t frame = engine::Time::FrameCount();
    if (frame == flowTargetFrame_) return flowTarget_;
    const engine::GameObject* target = currencyFlowTarget ? &currencyFlowTarget->gameObject() : &gameObject();
    const auto rect = engine::CanvasRectOf(*target);
    flowTarget_ = rect ? rect->Center() : glm::vec2(0.0f);
    flowTargetFrame_ = frame;
    return flowTarget_;
}

// Hands out a landed flight or builds a new one, so the pool grows only to the largest number
// flying together. Start the returned flight before asking again, or the same one may be handed
// out twice.
CurrencyFlow* UiCurrency::FreeFlight() {
    for (const auto& flight : flights_) {
        if (flight && !flight->InFlight()) return flight.Get();
    }
    engine::Transform* parent = particleParent ? &particleParent->transform() : &transform();
    auto* object = engine::GameObject::Create("CoinFlight", parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->AnchorAt({0.0f, 0.0f}, {0.0f, 0.0f}, glm::vec2(kCoinSize));
    rect->pivot = glm::vec2(0.5f);
    // The picture sits on a child, so distortion applied there leaves the outer rectangle free to
    // carry the path.
    auto* wobble = engine::GameObject::Create("Wobble", &object->transform())->AddComponent<engine::RectTransform>();
    wobble->Stretch();
    auto* coin = wobble->gameObject().AddComponent<engine::Image>();
    coin->type = engine::Image::Type::Sprite;
    coin->sprite = UiGameSprites::kCoin;
    coin->raycastTarget = false;
    auto* flight = object->AddComponent<CurrencyFlow>();
    flight->distortionRoot = wobble;
    flights_.emplace_back(flight);
    return flight;
}

void UiCurrency::CreateCurrencyFlow(glm::vec2 canvasPos, double amount, bool storesOnArrival) {
    CurrencyFlow* flight = FreeFlight();
    // Set for every launch, because a reused flight still carries the choice of its previous one.
    flight->storesOnArrival = storesOnArrival;
    flight->FlowSprite(canvasPos, amount, *this);
}

glm::vec3 UiCurrency::FlowTargetInWorld(float depth) const { return UIManager::CanvasToWorldPos(FlowTarget(), depth); }

namespace {

// The straight distance from the camera, with zero standing for no camera; FlyPaymentThroughWorld
// reads that zero as "cannot fly".
float DepthOf(const glm::vec3& worldPoint) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? glm::distance(camera->transform().Position(), worldPoint) : 0.0f;
}

}  // namespace

void UiCurrency::CreateWorldFlow(engine::Transform& sender, double amount, CurrencyFlowObjectType objectType) {
    const glm::vec3 target = FlowTargetInWorld(DepthOf(sender.Position()));
    const int whole = static_cast<int>(amount);
    if (objectType == CurrencyFlowObjectType::WorldObject) {
        if (auto* coin = sender.gameObject().GetComponent<CurrencyFlowObject>()) {
            coin->Collect(target, whole);
            return;
        }
    } else if (auto* sparks = sender.gameObject().GetComponent<CurrencyFlowParticle>()) {
        sparks->Collect(target, whole, 3 * whole);
        return;
    }
    // A scene set up wrong: the gain is stored at once rather than lost.
    engine::Log::Error("UiCurrency: '" + sender.gameObject().Name() + "' announces a flight it does not carry");
    CurrencyManager::CurrencyAdd(amount, currencyType);
}

// Both sums change only once a carrier is certain, so a false result lets the caller try another
// way.
bool UiCurrency::FlyPaymentThroughWorld(const glm::vec3& worldPoint, double amount) {
    const float depth = DepthOf(worldPoint);
    if (depth <= 0.0f) return false;
    if (SaveData::CurrentModelRatio() >= 1.0f) {
        ShowJackpot(worldPoint, amount, depth);
        return true;
    }
    auto* sparks = UiFlightTemplates::Take<CurrencyFlowParticle>();
    if (!sparks) return false;
    unclaimed_ -= amount;
    inFlight_ += amount;
    sparks->transform().SetPosition(worldPoint);
    sparks->Show(FlowTargetInWorld(depth), amount, kSparksPerPayment, *this);
    return true;
}

// The coins take three roads in: straight, scattered and drawn in, and along a bent arc.
void UiCurrency::ShowJackpot(const glm::vec3& worldPoint, double amount, float depth) {
    const glm::vec3 target = FlowTargetInWorld(depth);
    if (!worldTarget_) worldTarget_ = &engine::GameObject::Create("CoinTarget", &transform())->transform();
    worldTarget_->SetPosition(target);
    // Equal shares: a payment of 30 splits into six coins of 5.
    const double share = amount / kJackpotCoins;
    for (int i = 0; i < kJackpotCoins; ++i) {
        auto* coin = UiFlightTemplates::Take<CurrencyFlowObject>();
        // Shares without a coin stay in unclaimed_ and LateUpdate counts them: if only four coins
        // of 5 can be had from 30, 20 fly and 10 are counted without flying.
        if (!coin) break;
        unclaimed_ = std::max(0.0, unclaimed_ - share);
        inFlight_ += share;
        coin->shownBy = this;
        coin->transform().SetPosition(worldPoint);
        const engine::Ref<CurrencyFlowObject> landing = coin;
        const auto land = [landing, share] {
            if (landing) landing->Land(share);
        };
        auto* collect = coin->gameObject().GetComponent<PelloCollectAnimation>();
        auto* deliver = coin->gameObject().GetComponent<PelloDeliverAnimation>();
        // Coins 0 and 3 go straight, 1 and 4 are collected, 2 and 5 are delivered. A coin lacking
        // the animation for its turn goes straight as well.
        if (i % 3 == 1 && collect) {
            collect->CollectAnimation(worldTarget_, land);
        } else if (i % 3 == 2 && deliver) {
            deliver->DeliverAnimation(worldTarget_, land);
        } else {
            coin->Collect(target, share);
        }
    }
}

void UiCurrency::HoldBack(double amount) {
    if (amount <= 0.0) return;
    // A running count would carry on to its old goal, which still includes the held amount.
    if (currentRoutine_.IsRunning()) StopRoutine(currentRoutine_);
    currentRoutine_ = {};
    inFlight_ += amount;
    shownCurrency = Target();
    UpdateCurrencyText(shownCurrency);
}

// Call HoldBack with the same amount first: inFlight_ is not raised here, and the landings lower
// it. At least one coin flies, which also keeps the division valid; 90 over three coins gives 30
// each.
void UiCurrency::BurstIn(glm::vec2 canvasPos, double amount, int coins) {
    const int count = std::max(1, coins);
    for (int i = 0; i < count; ++i) {
        CurrencyFlow* flight = FreeFlight();
        flight->storesOnArrival = false;
        flight->FlowSprite(canvasPos, amount / count, *this, CurrencyFlow::AnimationType::Delayed);
    }
}
