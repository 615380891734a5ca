// The lessons' entry points, the hand and the start of each level while the tutorial is not done.
#include "game/tutorial/tutorial_manager.h"

#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/economy/currency_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/flow/tutorial_hooks.h"
#include "game/framework/analytics/pello_analytics.h"
#include "game/minions/minion_manager.h"
#include "game/tutorial/screen_rect.h"
#include "game/tutorial/tutorial_spotlight.h"

using Pello::Analytics::PelloAnalytics;

namespace {

// Steps a new player through the lessons, with progress kept in the SaveData flags so that a level
// load can pick it up again. Hooks report what the player did, routines wait and then prompt, and
// the matching hook closes the prompt. A prompt stops game time, aims the hand and opens the hint,
// and its answer undoes all three. TimeScaleChangeable also tells the lessons apart: OnMinionAdded
// acts only while it is false, OnTapTapClicked only while it is true.
int MinionCount() {
    return MinionManager::HasInstance() ? MinionManager::Instance()->CurrentMinionCount() : 0;
}

}  // namespace

bool TutorialManager::IsTapTapOpened() { return TutorialHooks::IsTapTapOpened(); }

void TutorialManager::Awake() {
    SceneSingleton<TutorialManager>::Awake();
    TutorialHooks::SetTapTapOpened(false);
    TutorialHooks::ShowMinionAdding.Subscribe(this, [this] { ShowMinionAdding(); });
    TutorialHooks::OnMinionAdded.Subscribe(this, [this] { OnMinionAdded(); });
    TutorialHooks::OnMinionMerged.Subscribe(this, [this] { OnMinionMerged(); });
    TutorialHooks::OnTapTapClicked.Subscribe(this, [this] { OnTapTapClicked(); });
    GameManager::OnGameSceneLoad.Subscribe(this, [this] { OnGameSceneLoad(); });
}

void TutorialManager::OnDestroy() {
    // The subscribed lambdas capture this, so they must be gone before the manager is.
    TutorialHooks::ShowMinionAdding.Unsubscribe(this);
    TutorialHooks::OnMinionAdded.Unsubscribe(this);
    TutorialHooks::OnMinionMerged.Unsubscribe(this);
    TutorialHooks::OnTapTapClicked.Unsubscribe(this);
    GameManager::OnGameSceneLoad.Unsubscribe(this);
    TutorialHooks::SetTapTapOpened(false);
}

void TutorialManager::Update() {
    if (SaveData::TutorialCompleted()) {
        if (visual && visual->gameObject().ActiveSelf()) visual->gameObject().SetActive(false);
        return;
    }
    // Kept on its target while the screen changes shape.
    if (isHandOpen) FollowTarget();
}

// The manager outlives the level: every new game scene starts the lessons over from the flags.
void TutorialManager::OnGameSceneLoad() {
    // A wait left over from the previous level would otherwise end in this one and prompt at the
    // wrong time.
    if (startRoutine_.IsRunning()) StopRoutine(startRoutine_);
    if (lessonRoutine_.IsRunning()) StopRoutine(lessonRoutine_);
    // Reset directly instead of through CloseHand, so the hand vanishes at once rather than
    // shrinking over the new level.
    isHandOpen = false;
    if (visual) visual->gameObject().SetActive(false);
    if (spotlight) spotlight->Hide();
    startRoutine_ = StartRoutine(StartLessons());
}

engine::Routine TutorialManager::StartLessons() {
    if (!SaveData::TutorialCompleted()) {
        SaveData::SetTimeScaleChangeable(false);
        // An unfinished tutorial starts each level with no money, and the lessons grant their own
        // through AddMoney.
        SetMoney(0.0);
        RefreshButtons();
    }
    if (visual) visual->gameObject().SetActive(false);
    if (SaveData::TutorialCompleted()) co_return;
    // Counted from the start of play, so a prompt never waits under the loading cover.
    co_await engine::WaitUntil([] { return GameManager::CurrentState() == GameStates::Gameplay; });
    co_await engine::WaitSeconds(kStartDelay);
    // The flag is saved as soon as the merge lesson begins, so a set flag with the tutorial
    // unfinished means that lesson was cut short.
    if (SaveData::TutorialMergeAvailable()) {
        co_await engine::WaitSeconds(kMergeResumeDelay);
        StartLesson(MergeRoutine());
    }
    // Repeats a tap lesson that was prompted but not answered. Two minions is the same count at
    // which OnMinionAdded starts it.
    if (SaveData::TutorialTapTapAvailable() && MinionCount() == 2 && !SaveData::TutorialTapTapCompleted()) {
        StartLesson(TapTapRoutine());
    }
}

// Keeps one lesson routine at a time. The handle is also what IsLessonPending reads, so lessons
// have to be started through here.
void TutorialManager::StartLesson(engine::Routine routine) {
    if (lessonRoutine_.IsRunning()) StopRoutine(lessonRoutine_);
    lessonRoutine_ = StartRoutine(std::move(routine));
}

void TutorialManager::ShowMinionAdding() {
    if (SaveData::TutorialCompleted() || SaveData::TutorialMinionAddingCompleted()) return;
    // The tap lesson comes first: a prompt queued by a voxel placed before its freeze waits.
    if (IsLessonPending() || (SaveData::TutorialTapTapAvailable() && !SaveData::TutorialTapTapCompleted())) return;
    // OnMinionAdded ignores the new minion unless this flag is false.
    SaveData::SetTimeScaleChangeable(false);
    AddMoney();
    // The hook can fire again while the prompt is up, and an open hand shows that the step was
    // already reported. This has to come before OpenHand sets the flag.
    if (!isHandOpen) PelloAnalytics::TutorialStepStartedEvent("MinionAdding");
    PointAt(minionButtonPoint.Get());
    TutorialHooks::WriteText(kMinionText);
    OpenHand();
    TutorialHooks::OpenText(false);
    Freeze();
}

void TutorialManager::OnMinionAdded() {
    if (SaveData::TutorialMinionAddingCompleted() || SaveData::TimeScaleChangeable()) return;
    Unfreeze();
    TutorialHooks::CloseText(false);
    CloseHand();
    PelloAnalytics::TutorialStepCompletedEvent();
    // A count of 1 starts nothing, 2 leads to the tap lesson if it is still open, and 3 or more
    // ends the adding lesson and moves on to merging.
    const int count = MinionCount();
    if (!SaveData::TutorialMergeAvailable() && count == 2 && !SaveData::TutorialTapTapCompleted()) {
        StartLesson(TapTapRoutine());
    }
    if (count > 2) {
        SaveData::SetTutorialMinionAddingCompleted(true);
        StartLesson(MergeRoutine());
    }
}

engine::Routine TutorialManager::TapTapRoutine() {
    // Both buttons are locked before the wait, so that the player does not buy something else
    // ahead of the prompt.
    LockButton(minionUpgradeButton.Get(), minionButtonAnimation.Get());
    LockButton(mergeUpgradeButton.Get(), mergeButtonAnimation.Get());
    // Real seconds, so a changed time scale neither stretches nor shortens the pause. While it
    // runs, IsLessonPending holds back the minion prompt.
    co_await engine::WaitRealSeconds(kPromptDelay);
    SaveData::SetTimeScaleChangeable(true);
    SaveData::SetTutorialTapTapAvailable(true);
    PelloAnalytics::TutorialStepStartedEvent("TapTap");
    PointAtScreenShare(tapTapPoint);
    Freeze();
    OpenHand();
    TutorialHooks::OpenText(false);
    TutorialHooks::WriteText(kTapTapText);
    // Comes last, because OnTapTapClicked ignores taps until this is set, and so a tap cannot
    // answer a prompt that is not up yet.
    TutorialHooks::SetTapTapOpened(true);
}

void TutorialManager::OnTapTapClicked() {
    if (!SaveData::TutorialTapTapAvailable() || SaveData::TutorialCompleted() || !IsTapTapOpened() ||
        !SaveData::TimeScaleChangeable()) {
        return;
    }
    // Later taps can pass the test above as well, so the step is reported only while its flag is
    // still unset.
    if (!SaveData::TutorialTapTapCompleted()) PelloAnalytics::TutorialStepCompletedEvent();
    SaveData::SetTutorialTapTapCompleted(true);
    Unfreeze();
    CloseHand();
    TutorialHooks::CloseText(false);
}

engine::Routine TutorialManager::MergeRoutine() {
    // Saved before the wait, so that leaving during the pause still resumes with this lesson.
    SaveData::SetTutorialMergeAvailable(true);
    SaveData::SetTimeScaleChangeable(false);
    Unfreeze();
    LockButton(minionUpgradeButton.Get(), minionButtonAnimation.Get());
    co_await engine::WaitRealSeconds(kPromptDelay);
    PelloAnalytics::TutorialStepStartedEvent("Merge");
    PointAt(mergeButtonPoint.Get());
    AddMoney();
    OpenHand();
    // Undoes the lock from the tap lesson explicitly. The animation checks its status afterwards,
    // once the button has its new state.
    if (mergeUpgradeButton) mergeUpgradeButton->SetEnabled(true);
    if (mergeButtonAnimation) mergeButtonAnimation->CheckButtonStatus();
    Freeze();
    TutorialHooks::OpenText(false);
    TutorialHooks::WriteText(kMergeText);
}

// The first merge completes the whole tutorial, with the completed flag as the only test. Setting
// that flag first also stops Update from following the target.
void TutorialManager::OnMinionMerged() {
    if (SaveData::TutorialCompleted()) return;
    SaveData::SetTutorialCompleted(true);
    SaveData::SetTimeScaleChangeable(true);
    Unfreeze();
    CloseHand();
    TutorialHooks::CloseText(false);
    PelloAnalytics::TutorialStepCompletedEvent();
}

void TutorialManager::AddMoney() { SetMoney(kLessonMoney); }

void TutorialManager::SetMoney(double amount) {
    // Adds the difference to reach an exact balance: with 12 held and 5 wanted it adds -7, with 2
    // held it adds 3.
    CurrencyManager::CurrencyAdd(amount - CurrencyManager::GetAmount(CurrencyType::Money), CurrencyType::Money);
}

void TutorialManager::RefreshButtons() {
    if (pelloUpgradePanel) pelloUpgradePanel->RefreshButtons();
}

// Unlocked again by the buttons' next refresh, such as the next change of the balance.
void TutorialManager::LockButton(UiPelloUpgradeButton* button, UiPelloUpgradeButtonAnimation* animation) {
    if (button) {
        button->SetEnabled(false);
        button->UpdatePriceText(false, false);
    }
    if (animation) animation->CheckButtonStatus();
}

// At a scale of 0, waits in game seconds stand still, so whatever must move during a prompt runs
// on unscaled time.
void TutorialManager::Freeze() { engine::Time::SetTimeScale(0.0f); }
void TutorialManager::Unfreeze() { engine::Time::SetTimeScale(1.0f); }
