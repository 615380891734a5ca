// One worker of the site: fetches blocks from the pile, climbs the scaffold and places them.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "game/framework/state_machine/pello_state_machine.h"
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
    bool autoRotate = true;
    bool autoClimb = false;
    bool isAnimating = false;
    // Copies of the paths climbed since the last pile visit, oldest first.
    std::vector<ClimbPath> climbPaths;
    int currentPlatformFloor = 0;
    bool isMergeStarted = false;
    bool isBuildingFinished = false;
    bool IsMerging = false;
    States currentState = States::Intro;
    Pello::StateMachine::PelloStateMachine pelloStateMachine;
    glm::vec3 pilePos{0.0f};
    engine::Ref<BrickLine> currentBrickLine;
    ClimbPath climbPath;
    glm::vec3 finalPos{0.0f};
    bool isOnTheGroundWhileDancing = false;
    glm::vec3 lastPos{0.0f};
    bool canAutoY = true;
    bool isMovingToFinishPos = false;

    int Level() const { return level; }
    const std::vector<engine::Ref<VoxelPiece>>& Pieces() const { return pieces; }
    States CurrentState() const { return currentState; }
    // Takes effect at the state machine's next run.
    void SetCurrentState(States state);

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
    void TakeBlockUpdate();
    void MoveToPlaceStart();
    void MoveBuildingStart();
    void ClimbUpUpdate();
    void PlaceStart();
    void MoveToEdgeUpdate();
    void ClimbDownUpdate();
    void ClimbDownEnded(const ClimbPath& path);
    void DanceUpdate();
    engine::Routine AfterMergeRoutine();
    // The finish run begun from a moving state that arrived after the building was completed.
    void FinishAndDance();

    // Horizontal offset only, so the auto-height steps add up with it.
    engine::Tween MoveFlat(const glm::vec3& target, float speed);
    engine::Tween MoveTo(const glm::vec3& target, float speed);
    engine::Tween ClimbTo(float y);
    void StopTweens();
    void Turn();
    void AutoHeight();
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
