// One worker of the site: fetches blocks from the pile, climbs the scaffold and places them.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "game/framework/state_machine/pello_state_machine.h"
#include "game/minions/ladder_traffic.h"
#include "game/site/level_data.h"

class BrickLine;
class MinionAnimationController;
class VoxelPiece;

class MinionController : public engine::Behaviour {
public:
    enum class States {
        Intro = 0,
        Wait = 1,
        MoveToPile = 2,
        TakeBlock = 3,
        MoveBuilding = 4,
        ClimbUp = 5,
        MoveToPlace = 6,
        Place = 7,
        MoveToEdge = 8,
        ClimbDown = 9,
        Dance = 10,
    };
    static constexpr int kStateCount = 11;
    // Voxel floors up to this one are reached from the ground by walking.
    static constexpr int kLastWalkedFloor = 3;
    // A merged minion climbs only for blocks from this voxel floor up.
    static constexpr int kMergedClimbFloor = 5;
    // Climbing stops once the block's height is at most this far above the minion.
    static constexpr float kClimbReach = 3.5f;
    static constexpr float kFinishRunSpeed = 20.0f;

    // Set on the template.
    int level = 0;
    int stackLimit = 1;
    float speedMultiplier = 1.0f;
    engine::Ref<MinionAnimationController> animationController;
    engine::Ref<engine::Transform> visual;
    // Bottom first; entry i is shown while more than i blocks are carried.
    std::vector<engine::Ref<engine::Transform>> stacks;
    engine::Ref<engine::Transform> moneyPoint;
    // The blocks carried; the first is placed next.
    std::vector<engine::Ref<VoxelPiece>> pieces;

    // The level in play, for its climb paths; set by the roster.
    std::shared_ptr<const LevelData> siteLevel;
    float levelMultiplier = 1.0f;
    States currentState = States::Intro;
    Pello::StateMachine::PelloStateMachine pelloStateMachine;

    // The work states' one busy notion: the current state's action (a walk, a climb, the wait for
    // the next block) is under way, and the state's update waits for it.
    bool busy = false;

    // Data that a state sets up when it starts and the states after it in the same leg read; a
    // new leg's start replaces it.
    struct PileVisit {  // MoveToPile, TakeBlock
        glm::vec3 pilePos{0.0f};
        engine::Ref<BrickLine> currentBrickLine;
        // Place in the crowd before the line: 0 at its front column, then a step back each.
        int spot = 0;
    };
    struct ClimbLeg {  // MoveBuilding, ClimbUp
        ClimbPath climbPath;
    };
    struct PlaceWalk {  // MoveToPlace
        glm::vec3 finalPos{0.0f};
    };
    struct DanceDrop {  // Dance
        bool isOnTheGroundWhileDancing = false;
    };
    std::variant<std::monostate, PileVisit, ClimbLeg, PlaceWalk, DanceDrop> stateData;

    // Where it stands on the scaffold, across the legs of one trip from the pile and back.
    struct Scaffold {
        int currentPlatformFloor = 0;
        // Copies of the paths climbed since the last pile visit, oldest first.
        std::vector<ClimbPath> climbPaths;
        // The platform floor that the climb under way ends on.
        int climbEndFloor = 0;
    };
    Scaffold scaffold;

    // A trip up the decks, or down them, is one move that the minion steps along the game clock
    // itself: the walks between ladders, the waits for a turn and the climbs follow each other
    // within a frame, with no tween and no state change a deck. The machine stays in the state
    // that began it (MoveBuilding up, MoveToEdge down) and currentState names the leg under way
    // (ClimbUp or ClimbDown while on a ladder).
    struct Route {
        enum class Kind : uint8_t {
            Walk,      // straight to `to`
            WalkFlat,  // x and z only: the height is the deck's or the auto-height's
            Climb,     // y only
            Hold,      // stands where it is
        };
        bool active = false;
        // A step found no path on: it asks again at the next frame's step.
        bool stalled = false;
        Kind kind = Kind::Hold;
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        // Game seconds: the segment moves from `start` (it waits until then) and arrives at `end`.
        double start = 0.0;
        double end = 0.0;
        // How far along the game clock the move has been carried out, and where that put the
        // minion: the transform is written once a step (its height is the auto-height's while
        // that runs). `moved` says it has not been written since.
        double clock = 0.0;
        glm::vec3 at{0.0f};
        bool moved = false;
        // The walking and climbing speed, read afresh at every step (a frame's at most).
        float speed = 1.0f;
        // What happens on arrival: it sets the next segment or ends the move.
        void (MinionController::*then)() = nullptr;
        LadderTraffic::Way way = LadderTraffic::Way::Up;
        // The ladder's end that a wait in the line comes back to, the walk there in seconds, and
        // the speed of the walks to the line and back.
        glm::vec3 lineEnd{0.0f};
        float lineWalk = 0.0f;
        float lineSpeed = 1.0f;
        // The game time from which the ladder at hand is this minion's to climb.
        double turnStart = -1e18;
        // When the last move ended, so the leg after it starts there (see Follow).
        double endedAt = 0.0;
        int64_t endedFrame = -1;
    };
    Route route;

    // The moves that run beside the states, every frame.
    struct Motion {
        bool autoRotate = true;  // turn the visual to the way of travel
        bool autoClimb = false;  // step up or down to what is underfoot
        bool canAutoY = true;    // no height step is under way
        engine::Tween heightStep;
        glm::vec3 lastPos{0.0f};
    };
    Motion motion;

    // How the minion leaves the work loop; the state machine stops for good once it has.
    enum class Exit { None, FinishRun, MergeFlight, Merged };
    Exit exit = Exit::None;
    bool isBuildingFinished = false;

    bool IsMerging() const { return exit == Exit::MergeFlight; }
    bool IsMachineStopped() const { return exit != Exit::None; }
    // The data of the leg under way; a leg that has not started reads as a fresh one.
    template <class Leg>
    Leg& LegData() {
        if (!std::holds_alternative<Leg>(stateData)) stateData.emplace<Leg>();
        return std::get<Leg>(stateData);
    }
    int Level() const { return level; }
    const std::vector<engine::Ref<VoxelPiece>>& Pieces() const { return pieces; }
    States CurrentState() const { return currentState; }
    // Takes effect at the state machine's next run.
    void SetCurrentState(States state);
    // Runs the switches asked for so far now: a move's end or a state's start goes straight on
    // to the next state, so a trip lasts as long as its walks and climbs, not a frame a leg.
    void RunSwitches();

    // Flies to the merge point and switches itself off; the roster has taken its blocks.
    void StartMerge(const glm::vec3& mergePoint);
    // Before the first frame: the blocks of the minions merged into this one.
    void AddMergePieces(const std::vector<engine::Ref<VoxelPiece>>& mergePieces);
    // The building is complete: run to spawnPoint and dance.
    void BuildingFinish(const glm::vec3& spawnPoint);

    // Units per second, read afresh for every move.
    float moveSpeed() const;
    float climbSpeed() const { return moveSpeed(); }

    void Start() override;
    void Update() override;

private:
    void BuildStateMachine();
    void AddIntroAndWait();
    void AddPileStates();
    void AddClimbUpStates();
    void AddPlaceStates();
    void AddClimbDownStates();
    void AddDance();

    void IntroUpdate();
    void MoveToPileStart();
    // The nearest free place before the line's front, so a big crew at the pile stands apart.
    glm::vec3 PileSpot(const BrickLine& line, PileVisit& visit) const;
    void TakeBlockUpdate();
    void MoveToPlaceStart();
    void PlaceStart();
    void DanceUpdate();
    // The move up: a path up from each deck reached until the block is within reach.
    void MoveBuildingUpdate();
    void WalkToPathUp();
    void AtTopUp();
    // The move down: to the top of the newest path climbed, down it, and on to the next.
    void MoveToEdgeUpdate();
    void WalkToPathDown(const ClimbPath& path);
    void AtFootDown();
    // The newest path climbed, or else the level's way down from that platform floor.
    const ClimbPath* PathDown(int platformFloor, const glm::vec3& at) const;
    // The ladder a walk along `way` leads to: the leg's path up, or the newest path climbed.
    const ClimbPath* LadderOf(LadderTraffic::Way way);
    // A walk has reached a ladder's end: on it at once when it is free, else into its line.
    void ReachLadder();
    // Off to its place in the line, then back in time for its turn.
    void WaitInLine(const ClimbPath& path, int spot);
    void InLine();
    void BackFromLine();
    void StepOnto();
    void ClimbUpStart();
    void ClimbDownStart();

    // A move starts from this frame's start on the game clock (see FrameStart).
    void BeginRoute(LadderTraffic::Way way);
    void StepBegunRoute(States host);
    // The route's segments, from where the move has got to on the game clock.
    void Segment(Route::Kind kind, const glm::vec3& to, float speed, void (MinionController::*then)(),
                 double start = -1e18);
    void Hold(double until, void (MinionController::*then)());
    // Carries the move out up to the game time `until`, arrival after arrival.
    void StepRoute(double until);
    void PlaceOnRoute(double at);
    void FlushRoute();
    void EndRoute();
    // The leg under way inside a move: what its state's start and end would have done.
    void EnterLeg(States leg);
    void LeaveLeg();
    // Where this frame's moves start on the game clock: a tween made now, or a move begun now,
    // runs from there (a completion callback's spare time, or else the whole frame).
    static double FrameStart();
    // A leg after a move starts where the move ended, and after a tween where that one ended.
    engine::Tween Follow(engine::Tween tween);
    engine::Routine AfterMergeRoutine();
    // A walk or climb has arrived: on to `next`, or to the finish run when the building was
    // completed on the way.
    void Arrive(States next);

    // The work loop's legs carry over a finished leg's spare frame time (Tween::CarryOver).
    // Horizontal offset only, so the auto-height steps add up with it.
    engine::Tween MoveFlat(const glm::vec3& target, float speed);
    engine::Tween MoveTo(const glm::vec3& target, float speed);
    void StopTweens();
    void Turn();
    void AutoHeight();
    static bool FacingShown();
    void RotateToCenter(bool isDown);
    void ShowStacks();
    VoxelPiece* FirstPiece() const;
    int FirstFloor() const;
    glm::vec3 SpawnPoint() const;
    void PlayPuff() const;
    void PlayMergeEffects() const;
    void PlayDust() const;
    engine::Ref<MinionController> Self() { return engine::Ref<MinionController>(this); }
    MinionAnimationController* Anim() const;
};
