// The away time from the saved time seen; the rate from this session's voxel payments.
#include "game/economy/offline_earnings.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "game/economy/currency_manager.h"
#include "game/economy/money_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/framework/storage/prefs_store.h"

using Pello::Data::PrefsStore;

// Pays the player at start for the time the game was closed, and measures the session so that the
// next start has a rate to pay by. Awake reads the saved time and rate, credits the balance, then
// subscribes to the money payments and stamps the new time. From there the payments grow earned_
// and Update grows playSeconds_, and MeasuredRate divides the one by the other. Save stores the
// time seen every few seconds, on quit and on destruction.
double OfflineEarnings::Now() {
    if (Clock) return Clock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// At a rate of 2, three hours away are cut to 7200 seconds and pay 7200 * 2 * 0.5 = 7200; exactly
// 120 seconds pay nothing.
double OfflineEarnings::Credit(double awaySeconds, double moneyPerGameSecond) {
    // The comparisons are negated so that NaN, for which they are false, also ends in 0.
    if (!(awaySeconds > kMinAway) || !(moneyPerGameSecond > 0.0) || !std::isfinite(moneyPerGameSecond)) return 0.0;
    return std::min(awaySeconds, kMaxAway) * moneyPerGameSecond * kShare;
}

double OfflineEarnings::MeasuredRate() const { return playSeconds_ > 0.0 ? earned_ / playSeconds_ : 0.0; }

void OfflineEarnings::Awake() {
    SceneSingleton<OfflineEarnings>::Awake();
    const double now = Now();
    constexpr double kBig = std::numeric_limits<double>::max();
    // With no saved time the default is now, so the time away is 0 and a first start earns
    // nothing.
    const double lastSeen = PrefsStore::GetDoubleWithin(kLastSeenKey, now, 0.0, kBig);
    const double rate = PrefsStore::GetDoubleWithin(kRateKey, 0.0, 0.0, kBig);
    // A player still in the lessons has no crew to speak of, and the lessons set the balance.
    if (SaveData::TutorialCompleted()) {
        welcomeBackAmount = Credit(now - lastSeen, rate);
        secondsAway = welcomeBackAmount > 0.0 ? std::min(now - lastSeen, kMaxAway) : 0.0;
    }
    if (welcomeBackAmount > 0.0) {
        CurrencyManager::CurrencyAdd(welcomeBackAmount, CurrencyType::Money);
        engine::Log::Info("Welcome back: " + std::to_string(welcomeBackAmount) + " money for " +
                          std::to_string(secondsAway) + " s away");
    }
    MoneyManager::OnMoneyGiven.Subscribe(this, [this](glm::vec3, double amount) {
        if (amount > 0.0 && std::isfinite(amount)) earned_ += amount;
    });
    // Stamped after lastSeen was read, so that the next start measures from here and does not pay
    // for the same absence again.
    PrefsStore::SetDouble(kLastSeenKey, now);
}

void OfflineEarnings::Update() {
    if (GameManager::HasInstance() && GameManager::CurrentState() == GameStates::Gameplay) {
        playSeconds_ += engine::Time::DeltaTime();
    }
    // Unscaled time keeps the saves coming while the game's own time is slowed or stopped.
    sinceSave_ += engine::Time::UnscaledDeltaTime();
    if (sinceSave_ >= kSaveEvery) Save();
}

void OfflineEarnings::Save() {
    sinceSave_ = 0.0f;
    PrefsStore::SetDouble(kLastSeenKey, Now());
    if (playSeconds_ >= kMinMeasure) PrefsStore::SetDouble(kRateKey, MeasuredRate());
}

void OfflineEarnings::OnApplicationQuit() {
    Save();
    saved_ = true;
    SceneSingleton<OfflineEarnings>::OnApplicationQuit();
}

void OfflineEarnings::OnDestroy() {
    MoneyManager::OnMoneyGiven.Unsubscribe(this);
    // After a quit the save is already done, so it is not repeated here.
    if (!saved_) Save();
}
