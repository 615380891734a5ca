// Chunk-by-chunk .vox output.
#include "tools/vox/vox_writer.h"

#include <fstream>
#include <stdexcept>

namespace vox {

namespace {

// Builds a .vox file in memory and saves it. Each chunk's content is gathered in a Bytes of its
// own, because its size has to be written before it. Write collects the model, scene graph and
// palette chunks in one such buffer, then puts the file header and the MAIN header in front. The
// field order mirrors what the reader in vox_reader.cpp and scene_graph.cpp expects, so the two
// sides must change together.
class Bytes {
public:
    void I32(int32_t v) {
        // Low byte first: 150 becomes 96 00 00 00 in hex, and -1 becomes four FF bytes.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    }
    void U8(uint8_t v) { out.push_back(v); }
    // Copies exactly four characters, so the id must have at least that many; no terminator is
    // written.
    void Id(const char* id) { out.insert(out.end(), id, id + 4); }
    void String(const std::string& s) {
        I32(static_cast<int32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
    void Dict(const std::vector<std::pair<std::string, std::string>>& pairs) {
        // An empty dictionary is still written, as a pair count of 0, because readers expect the
        // field.
        I32(static_cast<int32_t>(pairs.size()));
        for (const auto& [key, value] : pairs) {
            String(key);
            String(value);
        }
    }
    // A chunk without children.
    void Chunk(const char* id, const Bytes& content) {
        Id(id);
        // The header holds the content size and then the size of the children, neither counting
        // the 12 header bytes.
        I32(static_cast<int32_t>(content.out.size()));
        I32(0);
        out.insert(out.end(), content.out.begin(), content.out.end());
    }

    std::vector<uint8_t> out;
};

void WriteModel(Bytes& main, const Model& model) {
    Bytes size, voxels;
    for (int i = 0; i < 3; ++i) {
        if (model.size[i] < 1 || model.size[i] > kMaxModelSize) throw std::invalid_argument("vox model edge outside 1..256");
        size.I32(model.size[i]);
    }
    voxels.I32(static_cast<int32_t>(model.voxels.size()));
    for (const Voxel& v : model.voxels) {
        voxels.U8(v.x);
        voxels.U8(v.y);
        voxels.U8(v.z);
        voxels.U8(v.colorIndex);
    }
    // SIZE must come directly before its XYZI, since the reader pairs them by order alone.
    main.Chunk("SIZE", size);
    main.Chunk("XYZI", voxels);
}

// The reverse of ParseRotation: finds the one non-zero column in each row and packs columns and
// signs. Columns 1, 0, 2 with a negative row 0 give 16 + 1 + 0 = 17, and the identity gives 4.
std::string RotationText(const glm::imat3x3& m) {
    int bits = 0;
    int columns[3] = {-1, -1, -1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int v = m[col][row];
            if (v == 0) continue;
            // Refuses entries other than 1 and -1, and a second non-zero entry in the same row.
            if ((v != 1 && v != -1) || columns[row] != -1) throw std::invalid_argument("vox rotation is not a signed permutation");
            columns[row] = col;
            if (v < 0) bits |= 1 << (4 + row);
        }
    }
    // A row of zeros leaves its column at -1, and two rows sharing a column would flatten an axis.
    if (columns[0] < 0 || columns[1] < 0 || columns[2] < 0 || columns[0] == columns[1] || columns[1] == columns[2] ||
        columns[0] == columns[2]) {
        throw std::invalid_argument("vox rotation is not a signed permutation");
    }
    // The third column is not stored because the other two imply it.
    return std::to_string(bits | columns[0] | columns[1] << 2);
}

void WriteTransform(Bytes& main, int id, int child, const Transform& t) {
    Bytes node;
    node.I32(id);
    node.Dict({});
    node.I32(child);
    node.I32(-1);
    // The root, id 0, belongs to no layer; the other transforms go on layer 0.
    node.I32(id == 0 ? -1 : 0);
    node.I32(1);
    std::vector<std::pair<std::string, std::string>> frame;
    // Identity rotations and zero translations are left out, as a missing key already means that
    // to the reader.
    if (t.rotation != glm::imat3x3(1)) frame.emplace_back("_r", RotationText(t.rotation));
    if (t.translation != glm::ivec3(0)) {
        const glm::ivec3& p = t.translation;
        frame.emplace_back("_t", std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z));
    }
    node.Dict(frame);
    main.Chunk("nTRN", node);
}

// Ids are fixed by position: 0 is the root, 1 the group, and placement i gets transform 2 + 2i and
// shape 3 + 2i. Placement 1 therefore uses 4 and 5. The group's child list and the loop below must
// use the same formula.
void WriteSceneGraph(Bytes& main, const std::vector<Placement>& placements) {
    WriteTransform(main, 0, 1, Transform{});
    // The placements sit on layer 0, which the editor lists by this chunk.
    Bytes layer;
    layer.I32(0);
    layer.Dict({});
    layer.I32(-1);
    main.Chunk("LAYR", layer);
    Bytes group;
    group.I32(1);
    group.Dict({});
    group.I32(static_cast<int32_t>(placements.size()));
    for (size_t i = 0; i < placements.size(); ++i) group.I32(static_cast<int32_t>(2 + 2 * i));
    main.Chunk("nGRP", group);
    for (size_t i = 0; i < placements.size(); ++i) {
        const int id = static_cast<int>(2 + 2 * i);
        WriteTransform(main, id, id + 1, placements[i].transform);
        Bytes shape;
        shape.I32(id + 1);
        shape.Dict({});
        shape.I32(1);
        shape.I32(placements[i].model);
        shape.Dict({});
        main.Chunk("nSHP", shape);
    }
}

void WritePalette(Bytes& main, const Palette& palette) {
    Bytes rgba;
    // Shifts by one as ReadPalette does: colours 1 to 255 come first, then an empty entry fills
    // the chunk up to 256 entries, 1024 bytes. Colour 0 is not written.
    for (size_t i = 1; i <= palette.size(); ++i) {
        const Rgba c = i < palette.size() ? palette[i] : Rgba{};
        rgba.U8(c.r);
        rgba.U8(c.g);
        rgba.U8(c.b);
        rgba.U8(c.a);
    }
    main.Chunk("RGBA", rgba);
}

}  // namespace

std::vector<uint8_t> Writer::Write(const File& file) {
    Bytes main;
    // Models keep their order because placements refer to them by index.
    for (const Model& model : file.models) WriteModel(main, model);
    if (!file.placements.empty()) WriteSceneGraph(main, file.placements);
    // Without the chunk a reader falls back to its default palette.
    if (file.hasPalette) WritePalette(main, file.palette);
    Bytes out;
    out.Id("VOX ");
    out.I32(file.version);
    out.Id("MAIN");
    // MAIN has no content of its own; the chunks gathered above count as its children.
    out.I32(0);
    out.I32(static_cast<int32_t>(main.out.size()));
    out.out.insert(out.out.end(), main.out.begin(), main.out.end());
    return std::move(out.out);
}

bool Writer::Save(const File& file, const std::filesystem::path& path, std::string& error) {
    // Runs before the file is opened, so an invalid_argument from Write leaves an existing file as
    // it was.
    const std::vector<uint8_t> bytes = Write(file);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Covers a failed open too: the stream stays in its failed state and the write does nothing.
    if (!out) {
        error = path.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace vox
