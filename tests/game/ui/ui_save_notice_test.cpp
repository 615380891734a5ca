// The save notice: hidden while saving works, the store's words on top of the interface while it
// does not, hidden again once it works; never a touch target.
#include "game/ui/ui_save_notice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_raycaster.h"

namespace {

// A store whose backend is failing or not, as the test says.
class FailingStore final : public engine::KeyValueStore {
public:
    // Empty means that saving works; a text is the reason that the notice must show. Tests change
    // it between frames, and the notice has until the end of the next frame to follow.
    std::optional<std::string> problem;
    std::optional<std::string> SaveProblem() const override { return problem; }

protected:
    // Writes succeed whatever problem says, so the notice can learn of trouble only through
    // SaveProblem.
    bool OnSet(const std::string&, const Value&) override { return true; }
    void OnDelete(const std::string&) override {}
    void OnDeleteAll() override {}
};

// Makes the failing store the current one and runs a bare runtime, with no canvas but those that a
// test creates.
class UiSaveNoticeTest : public testing::Test {
protected:
    void SetUp() override { engine::KeyValueStore::SetCurrent(&store); }
    // The store is a member and dies with the fixture, so the global pointer to it must go first.
    void TearDown() override { engine::KeyValueStore::SetCurrent(nullptr); }
    UiSaveNotice* MakeNotice() { return engine::GameObject::Create("SaveNotice")->AddComponent<UiSaveNotice>(); }
    void Frame() { runtime.Frame(1.0 / 30.0); }

    FailingStore store;
    engine::Runtime runtime;
};

}  // namespace

TEST_F(UiSaveNoticeTest, ShowsTheStoresWordsWhileItCannotSaveAndHidesOnceItCan) {
    UiSaveNotice* notice = MakeNotice();
    Frame();
    EXPECT_FALSE(notice->Shown());

    store.problem = "Progress cannot be saved: the disk is full";
    Frame();
    EXPECT_TRUE(notice->Shown());
    // A fatal check, as the next line reads through the pointer.
    ASSERT_NE(notice->Label(), nullptr);
    EXPECT_EQ(notice->Label()->text, "Progress cannot be saved: the disk is full");
    Frame();
    EXPECT_TRUE(notice->Shown()) << "for as long as the store says it";

    // The reason changes while the notice is already up: the words must be refreshed on later
    // frames too, not just when it appears.
    store.problem = "Progress cannot be saved: the disk could not be written";
    Frame();
    EXPECT_EQ(notice->Label()->text, "Progress cannot be saved: the disk could not be written");

    store.problem.reset();
    Frame();
    EXPECT_FALSE(notice->Shown());
}

TEST_F(UiSaveNoticeTest, SitsOverTheInterfaceAndTakesNoTouch) {
    auto* interface = engine::GameObject::Create("Interface")->AddComponent<engine::Canvas>();
    UiSaveNotice* notice = MakeNotice();
    store.problem = "Progress cannot be saved: the disk is full";
    Frame();
    const auto canvases = engine::Canvas::RootCanvases();
    // Exactly the interface and the notice, so front and back below name one canvas each.
    ASSERT_EQ(canvases.size(), 2u);
    EXPECT_EQ(canvases.front(), interface);
    EXPECT_EQ(canvases.back(), notice->gameObject().GetComponent<engine::Canvas>());
    // Touches go through to the game wherever they land, the pill included.
    const glm::vec2 screen = canvases.back()->ScreenSize();
    // A grid of 10 columns by 20 rows, from 0.05 to 0.95 across and 0.025 to 0.975 down, so
    // anything wider than a tenth and taller than a twentieth of the screen is hit.
    for (float x = 0.05f; x < 1.0f; x += 0.1f) {
        for (float y = 0.025f; y < 1.0f; y += 0.05f) {
            EXPECT_FALSE(engine::UiRaycaster::IsOverInterface(0, {screen.x * x, screen.y * y})) << x << ", " << y;
        }
    }
}

TEST_F(UiSaveNoticeTest, StaysHiddenWithNoStore) {
    // Takes away the store that SetUp made current; the notice then has nothing to ask.
    engine::KeyValueStore::SetCurrent(nullptr);
    UiSaveNotice* notice = MakeNotice();
    Frame();
    EXPECT_FALSE(notice->Shown());
}
