// The three first-play lessons (add a minion, tap to speed up, merge): each freezes the game,
// points the hand at what to tap and shows its hint, and resumes from the saved flags.
#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/scene_singleton.h"
#include "game/ui/ui_pello_upgrade_button.h"
#include "game/ui/ui_pello_upgrade_button_animation.h"
#include "game/ui/ui_pello_upgrade_panel.h"

class TutorialSpotlight;

class TutorialManager : public SceneSingleton<TutorialManager> {
public:
    static constexpr double kLessonMoney = 5.0;
    static constexpr float kHandTime = 0.3f;         // real seconds
    static constexpr float kStartDelay = 1.0f;       // game seconds after the level starts
    static constexpr float kMergeResumeDelay = 2.0f; // game seconds more for a started merge lesson
    static constexpr float kPromptDelay = 2.0f;      // real seconds before the tap and merge prompts
    static constexpr const char* kMinionText = "Tap To Add Minion!";
    static constexpr const char* kTapTapText = "Tap To Speed Up!";
    static constexpr const char* kMergeText = "Tap To Merge!";

    // The hand pointer; its fingertip is its rectangle's pivot.
    engine::Ref<engine::RectTransform> visual;
    // What the hand points at: the Minion and Merge buttons' objects, and a share of the screen
    // (from its lower left) for the tap lesson.
    engine::Ref<engine::GameObject> minionButtonPoint, mergeButtonPoint;
    glm::vec2 tapTapPoint{0.5f, 0.4f};
    engine::Ref<UiPelloUpgradeButton> minionUpgradeButton, mergeUpgradeButton;
    engine::Ref<UiPelloUpgradeButtonAnimation> minionButtonAnimation, mergeButtonAnimation;
    engine::Ref<UiPelloUpgradePanel> pelloUpgradePanel;
    // Darkens the frozen scene around what the hand points at.
    engine::Ref<TutorialSpotlight> spotlight;
    bool isHandOpen = false;

    static bool IsTapTapOpened();

    void ShowMinionAdding();
    void OnMinionAdded();
    void OnMinionMerged();
    void OnTapTapClicked();
    // The Money balance becomes exactly the lesson's 5.
    void AddMoney();
    void OpenHand();
    void CloseHand();
    // Where the hand points while it is shown, in screen pixels from the top-left: where a
    // player's finger goes.
    std::optional<glm::vec2> PointedScreenPoint() const;
    // A lesson routine is waiting to prompt.
    bool IsLessonPending() const { return lessonRoutine_.IsRunning(); }

    // Listens to the hooks and to each level's start; a fresh run has no tap lesson opened.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine StartLessons();
    engine::Routine TapTapRoutine();
    engine::Routine MergeRoutine();
    void OnGameSceneLoad();
    void StartLesson(engine::Routine routine);
    void SetMoney(double amount);
    void RefreshButtons();
    static void LockButton(UiPelloUpgradeButton* button, UiPelloUpgradeButtonAnimation* animation);
    // Points the hand at a button's centre, the spotlight on its rectangle.
    void PointAt(engine::GameObject* target);
    // Keeps the hand and the hole on the target while the screen changes shape.
    void FollowTarget();
    void PointAtScreenShare(glm::vec2 share);
    void PlaceHand(glm::vec2 screenPoint);
    static void Freeze();
    static void Unfreeze();

    engine::RoutineHandle startRoutine_;
    engine::RoutineHandle lessonRoutine_;
    engine::Tween handTween_;
    // What the hand points at; null for the tap point.
    engine::Ref<engine::GameObject> pointed_;
    // Screen pixels, y up.
    glm::vec2 pointedScreen_{0.0f};
};
