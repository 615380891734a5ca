// The praise banner over play: escalating words for each merge of a level, a random praise as
// the last scaffold goes.
#include "game/flow/game_manager.h"
#include "game/ui/perfect_text.h"
#include "game/ui/ui_interface.h"
#include "game/ui/ui_style.h"

namespace {

// Lays out the praise banner, a ribbon with words and a glow copy over it, and hands the pieces to
// a PerfectText on the layer. BuildPraise only wires them; PerfectText shows the words, prompted
// here by GameManager::OnLevelComplete.
const engine::Color kBannerColor{0.55f, 0.25f, 0.95f, 0.92f};
const engine::Color kGlow{1.0f, 0.95f, 0.6f, 1.0f};

}  // namespace

void UiInterface::BuildPraise(engine::GameObject& canvas) {
    engine::GameObject& layer = UiStyle::Filling(canvas, "Praise")->gameObject();
    engine::GameObject& banner = UiStyle::Filling(layer, "Banner")->gameObject();
    auto* ribbon = UiStyle::Element(banner, "Ribbon", {0.5f, 0.5f}, {0.0f, 520.0f}, {1300.0f, 220.0f});
    UiStyle::Rounded(ribbon->gameObject(), 40.0f, kBannerColor, false);
    auto* group = UiStyle::Element(banner, "Words", {0.5f, 0.5f}, {0.0f, 520.0f}, {1000.0f, 200.0f});
    engine::Text* text = UiStyle::Label(UiStyle::Filling(group->gameObject(), "Text")->gameObject(), "", 130.0f);
    text->color = UiStyle::kCream;
    engine::Text* glow = UiStyle::Label(UiStyle::Filling(group->gameObject(), "Glow")->gameObject(), "", 130.0f);
    glow->color = kGlow;
    // Outline and shadow are cleared so the glow copy adds only its letter shapes over the text,
    // which has the same size and rect.
    glow->outlineWidth = 0.0f;
    glow->shadowColor = {0.0f, 0.0f, 0.0f, 0.0f};
    auto* praise = layer.AddComponent<PerfectText>();
    praise->data.incrementalPool = {"GOOD!", "GREAT!", "AWESOME!", "PERFECT!"};
    praise->data.randomPool = {"AMAZING!", "WELL DONE!", "BRILLIANT!", "SUPERB!"};
    praise->text = text;
    praise->glowText = glow;
    praise->banner = &banner;
    praise->textGroup = group;
    praise->startPoint = {-1100.0f, 520.0f};
    // Matches the place where Words and the ribbon are laid out, and differs from startPoint only
    // in x, by 1100; a new height has to change in all four.
    praise->endPoint = {0.0f, 520.0f};
    praise->background = &ribbon->transform();
    GameManager::OnLevelComplete.Subscribe(praise, [] { PerfectText::Show(""); });
}
