// What the crew earns while the game is closed: half the last session's measured money per game
// second for the time away (over two minutes, at most two hours), credited once at start.
#pragma once

#include <functional>

#include "game/flow/scene_singleton.h"

class OfflineEarnings : public SceneSingleton<OfflineEarnings> {
public:
    static constexpr const char* kLastSeenKey = "OfflineLastSeen";
    static constexpr const char* kRateKey = "OfflineMoneyRate";
    static constexpr double kMinAway = 120.0;     // seconds
    static constexpr double kMaxAway = 7200.0;
    static constexpr double kShare = 0.5;
    static constexpr float kSaveEvery = 5.0f;     // real seconds
    // Game seconds of play before a session's measure replaces the saved one: a quick look at
    // the game must not wipe what a long session measured.
    static constexpr double kMinMeasure = 10.0;

    // Seconds since the epoch; the system clock unless a test sets another.
    static inline std::function<double()> Clock;

    // The credit this start, already in the balance; 0 for none.
    double welcomeBackAmount = 0.0;
    // The time away it was earned over, in seconds (capped).
    double secondsAway = 0.0;

    // The credit for a time away at a saved rate: 0 when too short, backwards or unmeasured.
    static double Credit(double awaySeconds, double moneyPerGameSecond);
    // This session's measure so far: money paid by placed voxels per game second of play.
    double MeasuredRate() const;

    // Credits the time away, then measures and saves the rate and the time seen.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static double Now();
    void Save();

    double earned_ = 0.0;
    double playSeconds_ = 0.0;
    float sinceSave_ = 0.0f;
    bool saved_ = false;
};
