// The building site's templates, as an editor would have authored them, and their pool entries.
#pragma once

namespace engine {
class TemplateLibrary;
}
class ObjectPooler;

class SiteTemplates {
public:
    SiteTemplates() = delete;

    static constexpr const char* kVoxelPiece = "VoxelPiece";
    static constexpr const char* kPlatform = "Platform";
    // The pool key of each platform piece kind is its template name.
    static constexpr const char* kPlatTop = "PlatTop";
    static constexpr const char* kPlatDia = "PlatDia";
    static constexpr const char* kPlatWood = "PlatWood";
    static constexpr const char* kBrick = "Brick";
    // An area with kBrickAreaLines lines, each with its side piece.
    static constexpr const char* kBrickArea = "BrickArea";
    static constexpr int kBrickAreaLines = 8;
    // The game scene lays this many areas out side by side; a level opens some of them.
    static constexpr int kBrickAreas = 3;
    static constexpr const char* kGround = "Ground";

    static void Register(engine::TemplateLibrary& templates);
    // Lists the pooled templates (voxel piece, platform pieces, brick) with the pooler.
    static void AddPoolItems(ObjectPooler& pooler);
    // Both of the above for the current world and its pooler, unless they were done already:
    // every game scene asks, the first one does it.
    static void Install();
};
