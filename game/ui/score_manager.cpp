// The score follows the money paid for placed voxels; it is kept at the end of each level.
#include "game/ui/score_manager.h"

#include <cmath>
#include <limits>

#include "game/economy/money_manager.h"
#include "game/flow/game_manager.h"
#include "game/framework/storage/prefs_store.h"

using Pello::Data::PrefsStore;

// Payments add to a running total, and its whole part goes through SetScore to the listeners of
// OnScoreChange. When the game manager raises OnSaveGains, that score is compared with the stored
// best.
int ScoreManager::Score() { return HasInstance() ? Instance()->score : 0; }

void ScoreManager::SetScore(int value) {
    if (!HasInstance()) return;
    Instance()->score = value;
    OnScoreChange.Invoke();
}

double ScoreManager::BestScore() {
    return PrefsStore::GetDoubleWithin(BestScoreKey, 0.0, 0.0, std::numeric_limits<double>::max());
}

void ScoreManager::SetBestScore(double value) { PrefsStore::SetDouble(BestScoreKey, value); }

void ScoreManager::Awake() {
    SceneSingleton<ScoreManager>::Awake();
    // A duplicate manager stops here, before it can reset the score or count the payments a second
    // time.
    if (Instance() != this) return;
    SetScore(0);
    MoneyManager::OnMoneyGiven.Subscribe(this, [this](glm::vec3, double amount) {
        if (amount <= 0.0) return;
        // The total keeps its fractions: three payments of 0.4 leave the score at 0, 0 and then 1,
        // and only the last raises the event.
        gains_ += amount;
        const double whole = std::floor(gains_);
        // The limit is tested before the cast, because converting a double too large for an int is
        // undefined.
        const int next = whole >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                    : static_cast<int>(whole);
        if (next != score) SetScore(next);
    });
    GameManager::OnSaveGains.Subscribe(this, [this] { SaveGains(); });
}

void ScoreManager::OnDestroy() {
    MoneyManager::OnMoneyGiven.Unsubscribe(this);
    GameManager::OnSaveGains.Unsubscribe(this);
}

void ScoreManager::SaveGains() {
    if (BestScore() < static_cast<double>(score)) SetBestScore(static_cast<double>(score));
}
