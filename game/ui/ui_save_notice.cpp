// The notice's pill: dark red under bold white text, below the HUD's two pills.
#include "game/ui/ui_save_notice.h"

#include <optional>
#include <string>

#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "game/ui/ui_style.h"

namespace {

// Keeps a warning pill in step with the save problem that the current key-value store reports.
// Awake builds the canvas, pill and label once and leaves the pill inactive. LateUpdate then polls
// the store, so nothing has to notify this component when a problem starts or ends. Neither the
// pill nor its label takes raycasts.
constexpr float kTop = 350.0f;
const glm::vec2 kSize{980.0f, 150.0f};
constexpr float kFontSize = 46.0f;
const engine::Color kPillColor{0.55f, 0.07f, 0.1f, 0.92f};

}  // namespace

void UiSaveNotice::Awake() {
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) canvas = gameObject().AddComponent<engine::Canvas>();
    canvas->sortOrder = kSortOrder;
    // Its top edge kTop below the screen's, centred across.
    engine::RectTransform* pill = UiStyle::Element(gameObject(), "SaveNotice", {0.5f, 1.0f}, {0.0f, -kTop}, kSize);
    UiStyle::Rounded(pill->gameObject(), 40.0f, kPillColor, false);
    engine::Text* label =
        UiStyle::Label(UiStyle::Filling(pill->gameObject(), "Text", 24.0f)->gameObject(), "", kFontSize);
    label->wrap = true;
    label_ = label;
    pill_ = &pill->gameObject();
    pill_->SetActive(false);
}

void UiSaveNotice::LateUpdate() {
    const engine::KeyValueStore* store = engine::KeyValueStore::Current();
    // Having no store counts as having no problem, so the pill goes away then too.
    const std::optional<std::string> problem = store ? store->SaveProblem() : std::nullopt;
    // The words are set before the pill is switched on, and only when they differ. Once the
    // problem ends, the old words stay in the hidden label.
    if (problem && label_ && label_->text != *problem) label_->text = *problem;
    if (pill_ && pill_->ActiveSelf() != problem.has_value()) pill_->SetActive(problem.has_value());
}

bool UiSaveNotice::Shown() const {
    return pill_ && pill_->ActiveInHierarchy();
}
