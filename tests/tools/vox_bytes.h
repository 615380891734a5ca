// Hand-built .vox bytes for tests: chunks assembled field by field, so each fault can be made exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Assembles chunked bytes in one public vector that grows at its end. The appenders return the
// object itself, so calls chain in the order the fields lie in the file. The static builders make
// the content of one chunk, Chunk puts an id and sizes in front of it, and File wraps the finished
// chunks in the header and MAIN. Nothing is checked, so a test can write counts, ids or sizes that
// disagree with the data.
class VoxBytes {
public:
    VoxBytes& I32(int32_t v) {
        // Lowest byte first: 258 becomes 2, 1, 0, 0. The unsigned cast makes -1 come out as four
        // 255 bytes.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    VoxBytes& Raw(const std::string& s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    VoxBytes& Bytes(const std::vector<uint8_t>& b) {
        bytes.insert(bytes.end(), b.begin(), b.end());
        return *this;
    }
    VoxBytes& String(const std::string& s) { return I32(static_cast<int32_t>(s.size())).Raw(s); }
    VoxBytes& Dict(const std::vector<std::pair<std::string, std::string>>& pairs) {
        I32(static_cast<int32_t>(pairs.size()));
        for (const auto& [k, v] : pairs) String(k).String(v);
        return *this;
    }
    // A chunk with the content given and no children.
    VoxBytes& Chunk(const std::string& id, const VoxBytes& content) {
        return Raw(id).I32(static_cast<int32_t>(content.bytes.size())).I32(0).Bytes(content.bytes);
    }

    static VoxBytes Size(int x, int y, int z) { return VoxBytes().I32(x).I32(y).I32(z); }
    static VoxBytes Voxels(const std::vector<std::vector<uint8_t>>& voxels) {
        VoxBytes b;
        b.I32(static_cast<int32_t>(voxels.size()));
        for (const auto& v : voxels) b.Bytes(v);
        return b;
    }
    static VoxBytes Transform(int id, int child, const std::vector<std::pair<std::string, std::string>>& frame) {
        // The second -1 is the layer slot, here no layer; the 1 counts the single frame dictionary
        // that follows.
        return VoxBytes().I32(id).Dict({}).I32(child).I32(-1).I32(-1).I32(1).Dict(frame);
    }
    static VoxBytes Group(int id, const std::vector<int>& children) {
        VoxBytes b;
        b.I32(id).Dict({}).I32(static_cast<int32_t>(children.size()));
        for (int c : children) b.I32(c);
        return b;
    }
    static VoxBytes Shape(int id, int model) { return VoxBytes().I32(id).Dict({}).I32(1).I32(model).Dict({}); }

    // "VOX ", the version and MAIN around the children given.
    static std::vector<uint8_t> File(const VoxBytes& children, int version = 150) {
        VoxBytes f;
        // MAIN has no content of its own, so its first size is 0 and its second covers the
        // children.
        f.Raw("VOX ").I32(version).Raw("MAIN").I32(0).I32(static_cast<int32_t>(children.bytes.size())).Bytes(children.bytes);
        return f.bytes;
    }
    // One 2x2x2 model with two voxels, no palette.
    static VoxBytes SmallModel() {
        return VoxBytes().Chunk("SIZE", Size(2, 2, 2)).Chunk("XYZI", Voxels({{0, 0, 0, 1}, {1, 1, 1, 2}}));
    }

    std::vector<uint8_t> bytes;
};
