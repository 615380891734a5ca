// The states on the ground and at the block: intro, the pile, taking blocks, walking to and placing them.
#include <array>

#include "engine/core/game_object.h"
#include "game/economy/money_manager.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/framework/wait/wait.h"
#include "game/minions/minion_animation_controller.h"
#include "game/minions/minion_controller.h"
#include "game/minions/minion_manager.h"
#include "game/site/brick_line.h"
#include "game/site/brick_manager.h"
#include "game/site/building_manager.h"
#include "game/site/voxel_piece.h"

using States = MinionController::States;

// Intro keeps checking until play has begun and then routes the minion; Wait has only a start, so
// nothing here moves a minion out of it.
void MinionController::AddIntroAndWait() {
    // IntroUpdate leaves busy set after choosing a route, so the end handler clears it;
    // TakeBlockUpdate returns at once while that flag is up.
    pelloStateMachine.CreatePelloState(States::Intro)
        ->OnUpdate([this] { IntroUpdate(); })
        .OnEnd([this] { busy = false; });
    pelloStateMachine.CreatePelloState(States::Wait)->OnStart([this] {
        if (MinionAnimationController* anim = Anim()) anim->PlayWait();
    });
}

void MinionController::IntroUpdate() {
    if (GameManager::CurrentState() != GameStates::Gameplay || busy) return;
    busy = true;
    // Height is tested first, so a minion standing above 1 goes through the merge routine whatever
    // the building's progress. One at exactly 1 counts as on the ground.
    if (transform().Position().y > 1.0f) {
        StartRoutine(AfterMergeRoutine());
    } else if (SaveData::CurrentModelRatio() >= 1.0f) {
        BuildingFinish(SpawnPoint());
    } else {
        // A minion that already holds blocks skips the pile.
        SetCurrentState(pieces.empty() ? States::MoveToPile : States::MoveBuilding);
    }
}

// The pile walk and the taking of blocks.
void MinionController::AddPileStates() {
    // The building can be finished during the walk, so every update checks for it. Climbing is
    // switched on by the start handler and off again at the end, whichever way the state is left.
    pelloStateMachine.CreatePelloState(States::MoveToPile)
        ->OnStart([this] { MoveToPileStart(); })
        .OnUpdate([this] {
            if (!isBuildingFinished) return;
            SetCurrentState(States::Dance);
            BuildingFinish(SpawnPoint());
        })
        .OnEnd([this] { motion.autoClimb = false; });
    pelloStateMachine.CreatePelloState(States::TakeBlock)
        ->OnStart([this] {
            if (MinionAnimationController* anim = Anim()) anim->PlayWait();
            scaffold.climbPaths.clear();
        })
        .OnUpdate([this] { TakeBlockUpdate(); });
}

void MinionController::MoveToPileStart() {
    if (MinionAnimationController* anim = Anim()) anim->PlayWalk();
    BrickManager* bricks = BrickManager::Instance();
    BrickLine* line = bricks ? bricks->GetBrickLine(transform().Position()) : nullptr;
    // The visit replaces the data of the previous leg. It has to be in place before PileSpot runs,
    // which writes the chosen spot into it.
    PileVisit& visit = stateData.emplace<PileVisit>();
    visit.currentBrickLine = line;
    // Without a pile the blocks are taken where the minion stands.
    visit.pilePos = line ? PileSpot(*line, visit) : transform().Position();
    motion.autoClimb = true;
    // The walk may complete after the minion is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<MinionController> self = Self();
    Follow(MoveFlat(visit.pilePos, moveSpeed())).OnComplete([self] {
        if (MinionController* m = self.Get()) {
            m->SetCurrentState(m->isBuildingFinished ? States::Dance : States::TakeBlock);
            m->RunSwitches();
        }
    });
}

// Picks the lowest free place in the queue and returns it in world space. With spots 0 and 1 taken
// the result is spot 2, at local (-1.8, 0, -0.2); spot 3 would be (-2.7, 0, 0.2). Only spot 0
// stands exactly on the line's axis.
glm::vec3 MinionController::PileSpot(const BrickLine& line, PileVisit& visit) const {
    // The line's bricks stand along its +x from its front; the crowd waits back along -x.
    constexpr int kSpots = 8;
    constexpr float kStep = 0.9f;
    constexpr float kSway = 0.2f;
    std::array<bool, kSpots> taken{};
    if (const MinionManager* crew = MinionManager::HasInstance() ? MinionManager::Instance() : nullptr) {
        for (const auto& ref : crew->currentMinions) {
            const MinionController* other = ref.Get();
            if (!other || other == this || !std::holds_alternative<PileVisit>(other->stateData)) continue;
            const PileVisit& at = std::get<PileVisit>(other->stateData);
            const States state = other->currentState;
            // Holding a PileVisit is not enough: the other minion must be at this same line and
            // still walking to it or taking blocks.
            if (at.currentBrickLine.Get() == &line && (state == States::MoveToPile || state == States::TakeBlock)) {
                taken[static_cast<size_t>(at.spot % kSpots)] = true;
            }
        }
    }
    // The search stops at the last index, so it cannot leave the array; when all eight spots are
    // taken, latecomers share spot 7.
    visit.spot = 0;
    while (visit.spot < kSpots - 1 && taken[static_cast<size_t>(visit.spot)]) ++visit.spot;
    const float side = visit.spot % 2 == 0 ? -kSway : kSway;
    return line.transform().TransformPoint({-kStep * static_cast<float>(visit.spot), 0.0f, visit.spot == 0 ? 0.0f : side});
}

// Takes one block per pass, with busy holding off updates during the pause between blocks. With a
// stackLimit of 3 there are three takes and two one-second pauses, and the minion leaves straight
// after the third.
void MinionController::TakeBlockUpdate() {
    if (busy) return;
    busy = true;
    BuildingManager* building = BuildingManager::Instance();
    VoxelPiece* piece = building ? building->GiveVoxel() : nullptr;
    // When no voxel is given, busy is released so the next update asks again. An empty-handed
    // minion keeps waiting here, while one with a partial load sets off with it.
    if (!piece) {
        busy = false;
        if (!pieces.empty()) SetCurrentState(States::MoveBuilding);
        return;
    }
    // Reads the visit stored by MoveToPileStart, so this state relies on that walk having come
    // first. The line is null when no pile was found.
    if (BrickLine* line = LegData<PileVisit>().currentBrickLine.Get()) line->RemoveLastBrick();
    pieces.emplace_back(piece);
    ShowStacks();
    if (static_cast<int>(pieces.size()) < stackLimit) {
        engine::Ref<MinionController> self = Self();
        Pello::WaitSystem::Wait::JustWait(1.0f)->OnComplete([self] {
            if (MinionController* m = self.Get()) m->busy = false;
        });
        return;
    }
    busy = false;
    SetCurrentState(FirstFloor() <= kLastWalkedFloor ? States::MoveToPlace : States::MoveBuilding);
}

// The walk to the block's place and the placing.
void MinionController::AddPlaceStates() {
    pelloStateMachine.CreatePelloState(States::MoveToPlace)
        ->OnStart([this] { MoveToPlaceStart(); })
        .OnEnd([this] { motion.autoClimb = false; });
    pelloStateMachine.CreatePelloState(States::Place)->OnStart([this] { PlaceStart(); });
}

void MinionController::MoveToPlaceStart() {
    if (MinionAnimationController* anim = Anim()) anim->PlayWalk();
    motion.autoClimb = true;
    const VoxelPiece* first = FirstPiece();
    PlaceWalk& walk = stateData.emplace<PlaceWalk>();
    // Without a first piece the target is the minion's own position, so the walk still has a valid
    // end.
    walk.finalPos = first ? first->FinalPos() : transform().Position();
    engine::Ref<MinionController> self = Self();
    Follow(MoveFlat(walk.finalPos, moveSpeed())).OnComplete([self] {
        if (MinionController* m = self.Get()) {
            m->Arrive(States::Place);
            m->RunSwitches();
        }
    });
}

// The next state is asked for from here, so its update runs in this frame, before its start.
void MinionController::PlaceStart() {
    if (MinionAnimationController* anim = Anim()) anim->PlayWait();
    BuildingManager* building = BuildingManager::Instance();
    // The voxel is handed over before its entry is erased below, because the ID is read through
    // the piece.
    if (VoxelPiece* first = FirstPiece(); first && building) building->AddVoxel(first->VoxelID);
    if (!pieces.empty()) pieces.erase(pieces.begin());
    ShowStacks();
    if (MoneyManager* money = MoneyManager::Instance()) {
        money->GiveMoney(moneyPoint.Get(), PelloUpgradeManager::GetPropertyValue(PelloUpgradeManager::UpgradeType::Income,
                                                                                 PelloUpgradeManager::PropertyType::Power));
    }
    // The stack is checked after the erase, so a load of three goes through Place three times, is
    // paid three times, and only then leads to a new trip.
    if (!pieces.empty()) {
        SetCurrentState(States::MoveToPlace);
    } else if (!building || building->CurrentFloorId() <= kLastWalkedFloor) {
        SetCurrentState(States::MoveToPile);
    } else {
        SetCurrentState(States::MoveToEdge);
    }
}
