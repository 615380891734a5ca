// Platforms shown as voxel floors are reached, blown up from the top, and cleared away after.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/null_renderer.h"
#include "tests/game/site/site_fixture.h"

namespace {

using sitetest::SiteScene;
using sitetest::Tower;

// Each platform test loads a level with Start, runs frames with UntilSetUp, and only then reaches
// into the platform manager's decks through At. From there it drives the manager or a single piece
// directly and steps time by hand, so the waits in seconds are part of what is checked. Shown and
// Hidden judge a whole deck at once and are not opposites: a deck with only some of its parts
// drawn is neither.
class Platforms : public SiteScene {
protected:
    // A part counts as drawn by its own renderer or by the merged deck, but not by both at once. A
    // deck without parts is not shown, so an empty platform cannot pass by accident.
    static bool Shown(const PlatformController& platform) {
        for (const auto& part : platform.parts) {
            if (!sitetest::Drawn(platform, *part)) return false;
        }
        return !platform.parts.empty();
    }
    // Colliders must be off as well as renderers, so a hidden deck cannot be touched either.
    // Unlike Shown, this holds for a deck with no parts.
    static bool Hidden(const PlatformController& platform) {
        for (const auto& part : platform.parts) {
            if (part->meshRenderer->Enabled() || part->collider->Enabled()) return false;
        }
        return !platform.DrawnMerged();
    }
    // Index 0 is the lowest deck, since the platforms stand in the order of the level's
    // PlatformFloors. The index is not checked.
    PlatformController& At(int index) const { return *platforms->platforms[static_cast<size_t>(index)]; }
};

// A level of one voxel floor under a single platform of `plates` top plates, for the blow-up.
std::shared_ptr<LevelData> OnePlatform(int plates) {
    // A one-floor tower gets no platforms of its own, as (1 - 1) / 4 is 0, so the one added below
    // is the only one and also the last.
    auto level = Tower(2, 2, 1);
    PlatformFloor platform;
    platform.Height = 4.0f;
    for (int i = 0; i < plates; ++i) {
        // Plates lie in rows of 30 along x so that they do not overlap: plate 31 goes to x 1, z 1,
        // and 600 plates fill 20 rows.
        platform.Parts.push_back({PlatformPartType::Normal, {static_cast<float>(i % 30), 4.0f, static_cast<float>(i / 30)}, {}, {1, 0.2f, 1}});
    }
    // The post is added last, so a test can find it as parts.back().
    platform.Parts.push_back({PlatformPartType::Wood, {0, 2, 0}, {}, {0.2f, 4, 0.2f}});
    level->PlatformFloors.push_back(std::move(platform));
    return level;
}

}  // namespace

TEST_F(Platforms, AreBuiltHiddenFromPooledPiecesOfTheirKind) {
    Start(Tower(2, 2, 12));
    UntilSetUp();
    // Twelve floors give (12 - 1) / 4 = 2 platforms, at heights 4 and 8.
    ASSERT_EQ(platforms->platforms.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const PlatformController& platform = At(k);
        EXPECT_TRUE(Hidden(platform));
        EXPECT_FLOAT_EQ(platform.transform().Position().y, level->PlatformFloors[static_cast<size_t>(k)].Height);
        const auto& data = level->PlatformFloors[static_cast<size_t>(k)].Parts;
        ASSERT_EQ(platform.parts.size(), data.size());
        int tops = 0;
        for (size_t i = 0; i < data.size(); ++i) {
            const PlatformPart& part = *platform.parts[i];
            // The template name shows which pool a piece came from, so a piece of the wrong kind
            // fails even if it is placed correctly.
            EXPECT_EQ(part.gameObject().TemplateName(), PlatformController::PoolKey(data[i].PartType));
            EXPECT_EQ(part.transform().Parent(), &platform.transform());
            // The level gives positions in the scene, not relative to the deck: a plate at height
            // 4 is at y 4 although its parent already stands there.
            EXPECT_LT(glm::length(part.transform().Position() - data[i].Position), 1e-4f);
            EXPECT_LT(glm::length(part.transform().LocalScale() - data[i].Scale), 1e-4f);
            tops += PlatformController::IsTopPlate(data[i].PartType);
        }
        EXPECT_EQ(static_cast<int>(platform.topParts.size()), tops);
        // Tower adds two wooden posts to each platform. Here that makes 11 parts, of which 8
        // normal plates and 1 diagonal one are top plates.
        EXPECT_EQ(platform.topParts.size(), platform.parts.size() - 2);
    }
}

TEST_F(Platforms, OnlyTheFirstFloorOfAPlatformFloorFliesItsPlatformIn) {
    Start(Tower(2, 2, 12));
    UntilSetUp();
    // The first deck stands at height 4, so floors 1 to 3 must leave it hidden and floor 4 is the
    // one that brings it in.
    for (int floor : {1, 2, 3}) platforms->CheckPlatforms(floor);
    EXPECT_TRUE(Hidden(At(0)));
    platforms->CheckPlatforms(4);
    ASSERT_TRUE(Shown(At(0)));
    const PlatformPart& part = *At(0).parts[0];
    const glm::vec3 end = level->PlatformFloors[0].Parts[0].Position;
    // Grown from nothing, 2 units out along the way from the centre to 3 units above the piece.
    EXPECT_EQ(part.transform().LocalScale(), glm::vec3(0.0f));
    // For the first plate, at (-0.5, 4, -0.5), the way out is (-0.5, 7, -0.5) made unit length, so
    // the flight starts near (-0.64, 5.99, -0.64).
    EXPECT_LT(glm::length(part.transform().Position() - (end + 2.0f * glm::normalize(end + glm::vec3(0, 3, 0)))), 1e-4f);
    // The collider stays off during the flight and comes on once the piece has arrived.
    EXPECT_FALSE(part.collider->Enabled());
    Seconds(0.6f);
    EXPECT_LT(glm::length(part.transform().Position() - end), 1e-4f);
    EXPECT_TRUE(part.collider->Enabled());
    // Floor 4 again, or a lower one, starts nothing new.
    platforms->CheckPlatforms(4);
    platforms->CheckPlatforms(2);
    EXPECT_LT(glm::length(part.transform().Position() - end), 1e-4f);
    EXPECT_TRUE(Hidden(At(1)));
    // The call with floor 2 must not pull the current floor back down.
    EXPECT_EQ(platforms->currentFloorID, 4);
}

// A standing deck is drawn from merged meshes in the deck's frame: none while hidden or flying
// in, all at once when it stands, and its parts on their own again the frame it is blown up.
TEST_F(Platforms, AStandingDeckIsDrawnMergedAndBlownUpPartByPart) {
    Start(Tower(2, 2, 12));
    UntilSetUp();
    // Collects the renderers of the active merged children only, so an empty result means that
    // nothing merged is on show, whether the children are switched off or were never made.
    auto merged = [](const PlatformController& platform) {
        std::vector<engine::MeshRenderer*> shown;
        for (engine::Transform* child : platform.transform().Children()) {
            if (!child->gameObject().ActiveInHierarchy() || child->gameObject().Name() != "MergedDeck") continue;
            for (auto* r : child->gameObject().GetComponents<engine::MeshRenderer>()) shown.push_back(r);
        }
        return shown;
    };
    EXPECT_TRUE(merged(At(0)).empty());
    platforms->CheckPlatforms(4);
    Frame();
    // One frame into the flight the pieces still move separately, so they cannot be drawn as one
    // mesh yet.
    EXPECT_FALSE(At(0).DrawnMerged());
    EXPECT_TRUE(merged(At(0)).empty());
    Seconds(0.6f);
    ASSERT_TRUE(At(0).DrawnMerged());
    EXPECT_TRUE(Shown(At(0)));
    const auto pieces = merged(At(0));
    ASSERT_FALSE(pieces.empty());
    // Every part's and ladder's faces are in the pieces, less those pressed together; the
    // ladders are in them too.
    size_t partTriangles = 0, pieceTriangles = 0;
    for (const auto& part : At(0).parts) partTriangles += part->meshRenderer->GetMesh()->Indices().size() / 3;
    for (const auto& ladder : At(0).ladders) {
        // A ladder's own object is switched off once the merged deck draws it, otherwise it would
        // be drawn twice. Its mesh can still be read for the count.
        EXPECT_FALSE(ladder->ActiveSelf());
        partTriangles += ladder->GetComponent<engine::MeshRenderer>()->GetMesh()->Indices().size() / 3;
    }
    for (const auto* r : pieces) pieceTriangles += r->GetMesh()->Indices().size() / 3;
    EXPECT_GT(pieceTriangles, 0u);
    // Fewer triangles are allowed because touching faces are dropped, but more would mean that
    // something was merged twice.
    EXPECT_LE(pieceTriangles, partTriangles);
    // The second deck's plates and posts are laid out as the first's: it shares their meshes.
    const size_t layouts = platforms->deckMeshes.Layouts();
    // Stands the deck at once without the flight, so it is merged with no frame in between.
    At(1).FastActivate();
    ASSERT_TRUE(At(1).DrawnMerged());
    size_t shared = 0;
    for (const auto* mine : merged(At(1))) {
        // Compares the meshes themselves, not their contents, and leaves out empty ones, which
        // would prove no sharing.
        for (const auto* first : pieces) shared += mine->GetMesh() == first->GetMesh() && !mine->GetMesh()->Indices().empty();
    }
    EXPECT_GT(shared, 0u);
    // If the first deck made 3 layouts, a count of 6 would mean that the second had reused none of
    // them.
    EXPECT_LT(platforms->deckMeshes.Layouts(), 2 * layouts);
    // Takes the topmost deck only. The checks that follow run without a frame in between, so the
    // switch back to single parts has to happen within this call.
    platforms->DestroyLastPlatform();
    EXPECT_FALSE(At(1).DrawnMerged());
    EXPECT_TRUE(merged(At(1)).empty());
    for (const auto& part : At(1).parts) EXPECT_TRUE(part->meshRenderer->Enabled());
    for (const auto& ladder : At(1).ladders) EXPECT_FALSE(ladder->ActiveSelf());
    EXPECT_TRUE(At(0).DrawnMerged());
}

// Headless nothing is drawn: decks stand part by part and nothing is merged.
TEST_F(Platforms, NothingIsMergedWhileNoPicturesAreDrawn) {
    Start(Tower(2, 2, 12));
    UntilSetUp();
    {
        // The null renderer lives only while the decks are opened. The checks run after it is
        // gone, so they show the state the opening left behind.
        engine::NullRenderer headless;
        platforms->OpenAllPlatforms();
    }
    for (int k = 0; k < 2; ++k) {
        EXPECT_FALSE(At(k).DrawnMerged());
        EXPECT_TRUE(Shown(At(k)));
        for (const auto& part : At(k).parts) EXPECT_TRUE(part->meshRenderer->Enabled());
    }
    EXPECT_EQ(platforms->deckMeshes.Layouts(), 0u);
}

TEST_F(Platforms, ABlownUpPlatformFallsAndKeepsAboutOneTopPlateInTen) {
    // A large number of plates keeps the share that survives close to its average.
    Start(OnePlatform(600));
    UntilSetUp();
    platforms->OpenAllPlatforms();
    PlatformController& platform = At(0);
    // A copy, so that every plate can still be looked up after the blow-up, whatever becomes of
    // the platform's own list.
    const auto topParts = platform.topParts;
    platforms->DestroyLastPlatform();
    EXPECT_TRUE(platforms->IsLevelCompleted());
    for (const auto& part : platform.parts) {
        EXPECT_TRUE(part->rb->Enabled());
        EXPECT_FALSE(part->rb->IsKinematic());
        EXPECT_TRUE(part->collider->Enabled());
    }
    Seconds(0.1f);
    // All 600 plates and the post are still there after 0.1 s. The thinning out comes later,
    // within the next 0.15 s.
    EXPECT_EQ(platform.parts.size(), 601u);
    Seconds(0.15f);
    int kept = 0;
    for (const auto& part : topParts) {
        const bool falling = std::find(platform.parts.begin(), platform.parts.end(), part) != platform.parts.end();
        // Each plate is either still among the platform's parts or disabled, never both and never
        // neither.
        EXPECT_NE(falling, part->isDisabled);
        kept += falling;
    }
    // The tolerance accepts 42 to 78 plates left out of 600.
    EXPECT_NEAR(kept / 600.0, 0.1, 0.03);
    // The wooden post is no top plate: it always falls.
    EXPECT_FALSE(platform.parts.back()->isDisabled);
    Seconds(0.75f);
    // The post started at y 2 and has had one second in all to fall.
    EXPECT_LT(platform.parts.back()->transform().Position().y, 2.0f);
}

TEST_F(Platforms, TheLeftoversShrinkAwayTwoSecondsAfterTheLastPlatformAndGoBackToThePool) {
    Start(OnePlatform(40));
    UntilSetUp();
    PlatformController& platform = At(0);
    platforms->DestroyLastPlatform();
    Frame();
    ASSERT_TRUE(platforms->isLevelCompleted);
    // Waits out the thinning, so that the list taken next holds just the pieces that are left to
    // fall.
    Seconds(0.5f);
    std::vector<engine::Ref<PlatformPart>> left(platform.parts.begin(), platform.parts.end());
    ASSERT_FALSE(left.empty());
    // The checks fall at about 1.9 s, 2.1 s and 2.7 s after the blow-up: still whole, marked as
    // disabled, then gone. isDisabled is set when the shrinking begins, not when the piece has
    // gone.
    Seconds(1.4f);
    for (const auto& part : left) EXPECT_FALSE(part->isDisabled);
    Seconds(0.2f);
    for (const auto& part : left) EXPECT_TRUE(part->isDisabled);
    Seconds(0.6f);
    for (const auto& part : left) {
        EXPECT_FALSE(part->IsActive());
        // Back to rest: standing, body off, unit scale.
        EXPECT_TRUE(part->rb->IsKinematic());
        EXPECT_FALSE(part->rb->Enabled());
        EXPECT_EQ(part->transform().LocalScale(), glm::vec3(1.0f));
    }
}

TEST_F(Platforms, APieceAlreadyShrinkingIsNotShrunkAgain) {
    Start(OnePlatform(1));
    UntilSetUp();
    PlatformPart& part = *At(0).parts[0];
    part.DestroyPiece();
    Seconds(0.3f);
    const glm::vec3 midway = part.transform().LocalScale();
    part.DestroyPiece();
    Frame();
    // A shrink begun afresh would put the piece back to a larger size here.
    EXPECT_LE(part.transform().LocalScale().x, midway.x + 1e-4f);
    // This ends little more than half a second after the first call, so the piece must finish on
    // that call's time and not on the second's.
    Seconds(0.2f);
    EXPECT_FALSE(part.IsActive());
}

TEST_F(Platforms, TheGroundTakesTheLevelsColour) {
    auto levelData = Tower(2, 2, 1);
    // Has to be set before Start, because the ground takes its colour while the scene loads.
    levelData->GroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
    Start(levelData);
    EXPECT_EQ(ground->renderer->SharedMaterial()->GetColor(), engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
}
