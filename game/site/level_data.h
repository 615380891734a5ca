// One level: the voxel model by floors, its palette, scaffold platforms, climb paths and framing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"

class VoxelPiece;

struct HVoxel {
    glm::vec3 Position{0.0f};
    int MaterialID = 0;
};

// One layer of the model; the two run-time members belong to the building being raised.
struct VoxelFloor {
    std::vector<HVoxel> VoxelDatas;
    std::vector<engine::Ref<VoxelPiece>> VoxelPieces;
    int OpenedPieces = 0;

    // Opens every piece, or the first `count` in order (voxel_floor.cpp).
    void OpenAll();
    void OpenMany(int count);
};

enum class PlatformPartType { Normal = 0, Diagonal = 1, Wood = 2, WoodColon = 3 };

struct PlatformPartData {
    PlatformPartType PartType = PlatformPartType::Normal;
    glm::vec3 Position{0.0f};
    glm::vec3 Rotation{0.0f};
    glm::vec3 Scale{1.0f};
};

struct PlatformFloor {
    float Height = 0.0f;
    std::vector<PlatformPartData> Parts;
};

struct ClimbPath {
    glm::ivec2 pathStartEndFloors{0};
    glm::vec3 StartPosition{0.0f};
    glm::vec3 EndPosition{0.0f};
    std::vector<glm::vec3> TempPositions;
};

enum class DiagonalDirection { UpRight = 0, RightDown = 1, DownLeft = 2, LeftUp = 3 };
enum class PlatformGroundDirection { Up = 0, Right = 1, Down = 2, Left = 3 };

// Used only by platform authoring.
struct PlatformGroundData {
    bool IsDiagonal = false;
    bool IsMiddle = false;
    glm::ivec2 ID{0};
    DiagonalDirection diagonalDirection = DiagonalDirection::UpRight;
    PlatformGroundDirection platformGroundDirection = PlatformGroundDirection::Up;
};

class LevelData {
public:
    // Voxel floor f stands on platform floor f / kFloorsPerPlatform; a voxel is one unit high, so
    // platform floor k's deck is at height k * kFloorsPerPlatform.
    static constexpr int kFloorsPerPlatform = 4;
    static constexpr int PlatformFloorOf(int voxelFloor) { return voxelFloor / kFloorsPerPlatform; }

    // The file it was read from, for messages; empty for levels made in code.
    std::string name;

    std::vector<PlatformFloor> PlatformFloors;
    std::vector<glm::vec4> Colors;
    std::vector<VoxelFloor> VoxelFloors;
    std::vector<ClimbPath> ClimbPaths;
    glm::vec4 GroundColor{0.72f, 0.85f, 0.2f, 1.0f};
    glm::vec4 SkyColor{0.4745098f, 0.9529412f, 1.0f, 1.0f};
    glm::vec3 CamLocalPos{0.0f, 31.9f, -100.1f};
    float Fov = 0.0f;
    bool AutoZoom = true;
    glm::vec3 EndPos{0.0f, 48.3f, -100.1f};
    glm::vec3 LevelEndCamLocalPos{0.0f, 42.88f, -91.35f};
    glm::vec3 LevelEndCamLocalRot{11.86f, 359.9f, 359.62f};
    glm::vec3 MinBoundLocalPos{8.8f, 0.0f, -27.3f};
    glm::vec3 MaxBoundLocalPos{13.8f, 0.0f, -16.0f};
    int LineAmount = 6;
    float BrickDistance = 30.0f;
    int BrickAreaAmount = 1;

    int VoxelCount() const;
    // A path from the minion's platform floor up to endPlatformID, or the nearest lower target.
    const ClimbPath* GetClimbPathUp(const glm::vec3& minionPos, int platformId, int endPlatformID) const;
    // A path down from platform floor platformId (0 counts as 1).
    const ClimbPath* GetClimbPathDown(const glm::vec3& minionPos, int platformId) const;
    static int ConvertToPlatformFloorId(const glm::vec3& position);
    // Authoring: one path per temporary top of each path; paths without tops are dropped.
    void RecalculateClimbPaths();

private:
    // The paths by start floor and by end floor, each list in level order; made again when the
    // list of paths is replaced or changes length. A climb asks once a deck.
    struct PathIndex {
        const ClimbPath* data = nullptr;
        size_t size = 0;
        std::vector<std::vector<uint32_t>> byStart, byEnd;
        static const std::vector<uint32_t>& On(const std::vector<std::vector<uint32_t>>& lists, int floor);
    };
    const PathIndex& Index() const;
    // The candidates gathered, nearest start first, paths at the same distance in level order;
    // `pick` turns their count into the rank wanted, and that path is returned (null when there
    // are none). Only that rank is sorted into place.
    const ClimbPath* Ranked(int (*pick)(int count)) const;

    struct Candidate {
        float distance;
        uint32_t order;
    };

    mutable PathIndex index_;
    // The candidates of a climb's question, kept so that it does not allocate.
    mutable std::vector<Candidate> candidates_;
};
