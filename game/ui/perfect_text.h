// The praise banner: a ribbon opens across the screen and a word slides onto it with a glowing
// copy that swells and fades; a given word, a random praise, or the next of an escalating list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/scene_singleton.h"

struct PerfectTextData {
    std::vector<std::string> randomPool;
    // In escalating order; the last one repeats.
    std::vector<std::string> incrementalPool;
};

class PerfectText : public SceneSingleton<PerfectText> {
public:
    static constexpr const char* kMoveId = "perfectMove";

    PerfectTextData data;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> glowText;
    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::RectTransform> textGroup;
    glm::vec2 startPoint{-1000.0f, 0.0f};
    glm::vec2 endPoint{0.0f, 0.0f};
    engine::Ref<engine::Transform> background;
    engine::Ease perfectMoveEase = engine::Ease::OutBack;
    engine::Ease glowFadeEase = engine::Ease::OutCirc;
    float backgroundFadeTime = 0.2f;
    float backgroundFadeDelay = -0.8f;
    float perfectMoveTime = 0.3f;
    float glowAnimTime = 0.5f;
    float glowWaitTime = 0.5f;
    float minGlowScale = 1.0f;
    float maxGlowScale = 2.0f;

    // Blank or white space: a random praise.
    static void Show(const std::string& str);
    static void ShowIncremental();
    static void ResetIncrement();

    int CurrentIncrementNumber() const { return incrementNumber_; }
    int IncremantalPoolLength() const { return static_cast<int>(data.incrementalPool.size()); }
    void SetIncrementNumber(int value);
    bool Showing() const { return banner && banner->ActiveSelf(); }

    // Each new game scene starts the escalating list again.
    void Awake() override;
    void OnDestroy() override;

    void _Show(const std::string& str);
    void _ShowIncremental();
    void _ResetIncrement() { SetIncrementNumber(0); }

private:
    void SetTexts(const std::string& str);
    void AnimateText();
    engine::Routine ShowRoutine();

    engine::RoutineHandle currentRoutine_;
    int incrementNumber_ = 0;
};
