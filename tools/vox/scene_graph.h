// The nTRN/nGRP/nSHP/LAYR nodes of a .vox file and the placements they make.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "tools/vox/byte_reader.h"
#include "tools/vox/vox_file.h"

namespace vox {

class SceneGraph {
public:
    // Each reads one chunk's content; faults throw FormatError.
    void ReadTransform(ByteReader& in);
    void ReadGroup(ByteReader& in);
    void ReadShape(ByteReader& in);
    void ReadLayer(ByteReader& in);

    bool Empty() const { return nodes_.empty(); }
    // Every shown model placement, walking from the root transform; refuses broken links and cycles.
    std::vector<Placement> Place(size_t modelCount) const;

private:
    enum class Kind { Transform, Group, Shape };
    struct Node {
        Kind kind = Kind::Transform;
        Transform transform;
        bool hidden = false;
        int layer = -1;
        std::vector<int> children;
        int model = -1;
    };

    void Add(int id, Node node, const char* chunk);
    int Root() const;
    struct Walk {
        std::vector<int> path;
        std::vector<Placement> out;
        size_t visits = 0;
        size_t modelCount = 0;
    };
    void Visit(int id, const Transform& parent, Walk& walk) const;

    std::map<int, Node> nodes_;
    std::set<int> hiddenLayers_;
};

}  // namespace vox
