// Reading scene-graph nodes and walking them into model placements.
#include "tools/vox/scene_graph.h"

#include <charconv>
#include <string>

namespace vox {

namespace {

// Bounds that keep every sum of nested translations far inside 32 bits.
constexpr size_t kMaxDepth = 64;
// Rotations here only swap or negate axes, so 64 nested translations add up to at most 64,000,000
// per axis.
constexpr long kMaxTranslation = 1'000'000;
constexpr size_t kMaxPlacements = 1 << 16;
// Shared nodes can make a small file describe a huge tree; the walk stops well before that.
constexpr size_t kMaxVisits = 1 << 20;

std::string NodeName(const char* chunk, int id) { return std::string(chunk) + " node " + std::to_string(id); }

// A missing key counts as off, and so does any value other than exactly "1".
bool IsOn(const Dict& dict, const char* key) {
    auto it = dict.find(key);
    return it != dict.end() && it->second == "1";
}

// Bits 0-1 give the column of the non-zero entry in row 0, bits 2-3 the one in row 1, and bits 4-6
// the signs of rows 0 to 2. "4" is the identity. "17" has columns 1, 0, 2 and a negative row 0, so
// it turns (x, y, z) into (-y, x, z).
glm::imat3x3 ParseRotation(const std::string& text, const std::string& where) {
    int bits = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), bits);
    const int first = bits & 3, second = (bits >> 2) & 3;
    // The whole text must be one number of at most seven bits. Two different columns within 0..2
    // are needed for the third to be worked out below.
    if (ec != std::errc() || end != text.data() + text.size() || bits < 0 || bits > 127 || first > 2 ||
        second > 2 || first == second) {
        throw FormatError(where + ": _r '" + text + "' is not a rotation");
    }
    // The three columns are 0, 1 and 2 in some order and add up to 3, so the last one is what
    // remains.
    const int column[3] = {first, second, 3 - first - second};
    glm::imat3x3 m(0);
    // glm indexes a matrix by column first, then row.
    for (int row = 0; row < 3; ++row) m[column[row]][row] = (bits >> (4 + row)) & 1 ? -1 : 1;
    return m;
}

// Only spaces may surround the numbers: " 5 -3 0 " gives (5, -3, 0), while "1 2" fails on the
// third number and "1 2 3 4" on the text left over.
glm::ivec3 ParseTranslation(const std::string& text, const std::string& where) {
    glm::ivec3 t(0);
    const char* p = text.data();
    const char* end = p + text.size();
    for (int i = 0; i < 3; ++i) {
        while (p < end && *p == ' ') ++p;
        long value = 0;
        const auto [next, ec] = std::from_chars(p, end, value);
        // A number too large for long comes back as an error code, so it is refused here together
        // with those over the limit.
        if (ec != std::errc() || value < -kMaxTranslation || value > kMaxTranslation) {
            throw FormatError(where + ": _t '" + text + "' is not three whole numbers within +-1000000");
        }
        t[i] = static_cast<int>(value);
        p = next;
    }
    while (p < end && *p == ' ') ++p;
    if (p != end) throw FormatError(where + ": _t '" + text + "' is not three whole numbers");
    return t;
}

}  // namespace

void SceneGraph::Add(int id, Node node, const char* chunk) {
    // Transforms, groups and shapes share one id space, and emplace leaves the first node in place
    // when the id is taken.
    if (!nodes_.emplace(id, std::move(node)).second) {
        throw FormatError(NodeName(chunk, id) + ": the node id is used twice");
    }
}

// The reads follow the field order of the chunk, so even unused fields must be consumed. The child
// id is stored unchecked because its node may come in a later chunk; Visit checks it.
void SceneGraph::ReadTransform(ByteReader& in) {
    const int id = in.I32();
    const std::string where = NodeName("nTRN", id);
    Node node;
    node.hidden = IsOn(in.ReadDict(), "_hidden");
    node.children.push_back(in.I32());
    in.I32();  // reserved
    node.layer = in.I32();
    // The format has one frame; later ones (animation) are not shown.
    if (in.Count(4, "frames") > 0) {
        const Dict frame = in.ReadDict();
        if (auto r = frame.find("_r"); r != frame.end()) node.transform.rotation = ParseRotation(r->second, where);
        if (auto t = frame.find("_t"); t != frame.end()) node.transform.translation = ParseTranslation(t->second, where);
    }
    Add(id, std::move(node), "nTRN");
}

void SceneGraph::ReadGroup(ByteReader& in) {
    const int id = in.I32();
    Node node;
    node.kind = Kind::Group;
    node.hidden = IsOn(in.ReadDict(), "_hidden");
    const size_t count = in.Count(4, "group children");
    for (size_t i = 0; i < count; ++i) node.children.push_back(in.I32());
    Add(id, std::move(node), "nGRP");
}

void SceneGraph::ReadShape(ByteReader& in) {
    const int id = in.I32();
    Node node;
    node.kind = Kind::Shape;
    node.hidden = IsOn(in.ReadDict(), "_hidden");
    // A model entry takes at least 8 bytes, its id and the pair count of its dictionary. Only the
    // first entry is used, and its id is checked in Visit, once the number of models is known.
    if (in.Count(8, "shape models") == 0) throw FormatError(NodeName("nSHP", id) + ": holds no model");
    node.model = in.I32();
    in.ReadDict();
    Add(id, std::move(node), "nSHP");
}

void SceneGraph::ReadLayer(ByteReader& in) {
    const int id = in.I32();
    // Only hidden layers are remembered. Visit looks them up after all chunks are read, so a layer
    // may follow the nodes that use it.
    if (IsOn(in.ReadDict(), "_hidden")) hiddenLayers_.insert(id);
}

// Gathers each id that is named as a child, then takes the first transform not among them. The map
// is ordered, so with several candidates the lowest id wins and the others are not walked.
int SceneGraph::Root() const {
    std::set<int> children;
    for (const auto& [id, node] : nodes_) children.insert(node.children.begin(), node.children.end());
    for (const auto& [id, node] : nodes_) {
        if (node.kind == Kind::Transform && !children.count(id)) return id;
    }
    throw FormatError("scene graph: no transform node is the root (every one is some node's child)");
}

// Walks depth first. walk.path holds the ancestors of this node, which serve the cycle check, the
// depth limit and the parent named in messages.
void SceneGraph::Visit(int id, const Transform& parent, Walk& walk) const {
    auto it = nodes_.find(id);
    const std::string from = walk.path.empty() ? std::string("scene graph") : "node " + std::to_string(walk.path.back());
    if (it == nodes_.end()) throw FormatError(from + ": child node " + std::to_string(id) + " does not exist");
    for (int seen : walk.path) {
        if (seen == id) throw FormatError(from + ": child node " + std::to_string(id) + " is its own ancestor");
    }
    if (walk.path.size() >= kMaxDepth) throw FormatError("scene graph: nests deeper than 64 nodes");
    if (++walk.visits > kMaxVisits) throw FormatError("scene graph: more than 1048576 node visits");
    const Node& node = it->second;
    // Returning here drops the whole subtree, so links and model numbers below a hidden node are
    // not checked.
    if (node.hidden || hiddenLayers_.count(node.layer)) return;
    Transform here = parent;
    if (node.kind == Kind::Transform) {
        // The parent's rotation applies to the child's offset before the parent's translation is
        // added. Under a parent at (10, 0, 0) that turns (x, y, z) into (-y, x, z), an offset of
        // (1, 0, 0) lands at (10, 1, 0).
        here.translation = parent.translation + parent.rotation * node.transform.translation;
        here.rotation = parent.rotation * node.transform.rotation;
    }
    if (node.kind == Kind::Shape) {
        if (node.model < 0 || static_cast<size_t>(node.model) >= walk.modelCount) {
            throw FormatError("nSHP node " + std::to_string(id) + ": model " + std::to_string(node.model) +
                              " does not exist (the file has " + std::to_string(walk.modelCount) + ")");
        }
        if (walk.out.size() >= kMaxPlacements) throw FormatError("scene graph: places more than 65536 models");
        walk.out.push_back({node.model, here});
    }
    walk.path.push_back(id);
    for (int child : node.children) Visit(child, here, walk);
    // Removing the id lets a sibling branch reach the same node again, which is sharing and not a
    // cycle.
    walk.path.pop_back();
}

std::vector<Placement> SceneGraph::Place(size_t modelCount) const {
    // Root throws when there is no node, so an empty graph has to return first.
    if (nodes_.empty()) return {};
    Walk walk;
    walk.modelCount = modelCount;
    Visit(Root(), Transform{}, walk);
    return std::move(walk.out);
}

}  // namespace vox
