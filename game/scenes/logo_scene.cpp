// The mark: three gold voxel cubes stacked over the name, on the loading cover's deep purple so
// the logo hands over to the cover without a flash.
#include "game/scenes/logo_scene.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/scenes/logo_animation.h"
#include "game/scenes/pello_logo_scene.h"
#include "game/ui/ui_style.h"

namespace {

// Font Awesome: cube, cubes.
constexpr char32_t kCube = 0xF1B2;
constexpr char32_t kCubes = 0xF1B3;
const engine::Color kBackground{0.17f, 0.13f, 0.4f, 1.0f};
const engine::Color kGlow{0.42f, 0.3f, 0.85f, 0.55f};
const engine::Color kGold{1.0f, 0.84f, 0.2f, 1.0f};
const engine::Color kCream{1.0f, 0.96f, 0.86f, 1.0f};
// The lower cubes' centres are 200 apart, which leaves a gap of 10. The top one is 170 higher, so
// its box overlaps theirs by 20 and the stack looks closed.
constexpr float kCubeSize = 190.0f;
// The stack: two side by side, one on top.
constexpr glm::vec2 kCubeAt[] = {{-100.0f, 180.0f}, {100.0f, 180.0f}, {0.0f, 350.0f}};

// Used by both the animation and the still logo, so the name does not jump when one replaces the
// other.
engine::RectTransform* Title(engine::GameObject& parent, const char* name) {
    auto* title = UiStyle::CentredElement(parent, name, {0.5f, 0.5f}, {0.0f, -60.0f}, {1000.0f, 200.0f});
    UiStyle::Label(title->gameObject(), "VOXEL CREW", 150.0f)->color = kCream;
    return title;
}

LogoAnimation* BuildVideo(engine::GameObject& canvas) {
    engine::GameObject& video = UiStyle::Filling(canvas, "VideoTexture")->gameObject();
    auto* animation = video.AddComponent<LogoAnimation>();
    // Runs over the animation's own array, so kCubeAt needs at least as many entries. The index is
    // also the drop order: lower left, lower right, then the top one.
    for (size_t i = 0; i < animation->cubes.size(); ++i) {
        auto* cube = UiStyle::CentredElement(video, "Cube", {0.5f, 0.5f}, kCubeAt[i], {kCubeSize, kCubeSize});
        UiStyle::Icon(cube->gameObject(), kCube, kGold);
        animation->cubes[i] = cube;
    }
    animation->title = Title(video, "Title");
    return animation;
}

// The canvas group sits on the parent of the icon, title and tagline, so one alpha fades them
// together. The still logo is built active and hidden when PelloLogoScene starts.
engine::GameObject& BuildFinalLogo(engine::GameObject& canvas, PelloLogoScene& logo) {
    engine::GameObject& still = UiStyle::Filling(canvas, "FinalLogo")->gameObject();
    logo.finalLogoCanvas = still.AddComponent<engine::CanvasGroup>();
    auto* cubes = UiStyle::CentredElement(still, "Cubes", {0.5f, 0.5f}, {0.0f, 250.0f}, {420.0f, 380.0f});
    UiStyle::Icon(cubes->gameObject(), kCubes, kGold);
    Title(still, "Title");
    auto* tagline = UiStyle::CentredElement(still, "Tagline", {0.5f, 0.5f}, {0.0f, -200.0f}, {900.0f, 80.0f});
    UiStyle::Label(tagline->gameObject(), "BUILD BIG, ONE BLOCK AT A TIME", 48.0f)->color = kGold;
    return still;
}

}  // namespace

void LogoScene::Build(engine::Scene&) {
    auto* root = engine::GameObject::Create("LogoCanvas");
    root->AddComponent<engine::Canvas>();
    engine::GameObject& background = UiStyle::Filling(*root, "Background")->gameObject();
    background.AddComponent<engine::Image>()->color = kBackground;
    auto* glow = UiStyle::CentredElement(background, "Glow", {0.5f, 0.5f}, {0.0f, 150.0f}, {1100.0f, 1100.0f});
    // A radius of 550 is half the side of 1100, which turns the square into a disc.
    UiStyle::Rounded(glow->gameObject(), 550.0f, kGlow, false)->softness = 380.0f;
    auto* logo = root->AddComponent<PelloLogoScene>();
    LogoAnimation* video = BuildVideo(*root);
    logo->videoPlayer = video;
    // The object that carries the animation is also the parent of its cubes and title, so hiding
    // it hides them all.
    logo->videoTexture = &video->gameObject();
    logo->finalLogo = &BuildFinalLogo(*root, *logo);
}
