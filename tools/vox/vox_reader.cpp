// The .vox chunk walk: header, MAIN, model pairs, palette and scene graph; unknown chunks skipped.
#include "tools/vox/vox_reader.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "tools/vox/byte_reader.h"
#include "tools/vox/default_palette.h"
#include "tools/vox/scene_graph.h"

namespace vox {

namespace {

// Turns the bytes of a .vox file into a File, or into an error text. ReadFile checks the header
// and MAIN, then cuts MAIN's children into chunks and hands each to ChunkWalk with a reader
// limited to its content. ChunkWalk fills the File as chunks arrive, carrying a size from SIZE to
// the next XYZI and gathering nodes in a SceneGraph. Finish must come after the last chunk, since
// placements need all nodes and the final model count. Faults travel as FormatError up to Parse,
// which turns them into the error text.
std::string SizeText(const glm::ivec3& s) {
    return std::to_string(s.x) + "x" + std::to_string(s.y) + "x" + std::to_string(s.z);
}

class ChunkWalk {
public:
    explicit ChunkWalk(File& file) : file_(file) {}

    // An id without a branch is ignored without harm to the walk, because ReadFile has already
    // taken the chunk's bytes from the outer reader.
    void Chunk(const std::string& id, ByteReader& content) {
        if (id == "SIZE") return ReadSize(content);
        if (id == "XYZI") return ReadVoxels(content);
        if (id == "RGBA") return ReadPalette(content);
        if (id == "nTRN") return graph_.ReadTransform(content);
        if (id == "nGRP") return graph_.ReadGroup(content);
        if (id == "nSHP") return graph_.ReadShape(content);
        if (id == "LAYR") return graph_.ReadLayer(content);
        // PACK only repeats the pair count, and the rest (materials, render settings) is not ours.
    }

    void Finish() {
        // Catches a SIZE at the very end, which no later SIZE or XYZI would bring to light.
        if (pendingSize_) {
            throw FormatError("SIZE of model " + std::to_string(file_.models.size()) + " has no XYZI after it");
        }
        file_.hasSceneGraph = !graph_.Empty();
        file_.placements = graph_.Place(file_.models.size());
    }

private:
    // A model joins the list only once its voxels are read, so models.size() is the index of the
    // model now being read.
    void ReadSize(ByteReader& in) {
        if (pendingSize_) throw FormatError("SIZE of model " + std::to_string(file_.models.size()) + " has no XYZI after it");
        glm::ivec3 size;
        // All three edges are read before any is judged, so the message can show the full size.
        for (int i = 0; i < 3; ++i) size[i] = in.I32();
        const std::string which = "SIZE of model " + std::to_string(file_.models.size());
        for (int i = 0; i < 3; ++i) {
            if (size[i] < 1) throw FormatError(which + ": " + SizeText(size) + " has an edge below 1");
            if (size[i] > kMaxModelSize) throw FormatError(which + ": " + SizeText(size) + " has an edge over 256");
        }
        pendingSize_ = size;
    }

    void ReadVoxels(ByteReader& in) {
        const std::string which = "XYZI of model " + std::to_string(file_.models.size());
        if (!pendingSize_) throw FormatError(which + ": no SIZE before it");
        Model model;
        model.size = *pendingSize_;
        // Clearing the size makes the next XYZI need a SIZE of its own.
        pendingSize_.reset();
        // The count is checked against the bytes left, so the reserve below cannot be larger than
        // the chunk could fill.
        const size_t count = in.Count(4, "voxels");
        model.voxels.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            // Braces guarantee that the four reads run from left to right; as arguments of an
            // ordinary function call their order would not be fixed.
            Voxel v{in.U8(), in.U8(), in.U8(), in.U8()};
            if (v.x >= model.size.x || v.y >= model.size.y || v.z >= model.size.z) {
                throw FormatError(which + ": voxel " + std::to_string(i) + " at (" + std::to_string(v.x) + ", " +
                                  std::to_string(v.y) + ", " + std::to_string(v.z) + ") lies outside the size " +
                                  SizeText(model.size));
            }
            model.voxels.push_back(v);
        }
        file_.models.push_back(std::move(model));
    }

    void ReadPalette(ByteReader& in) {
        // File entry i is colour index i + 1; the last entry has no index.
        for (size_t i = 1; i < file_.palette.size(); ++i) file_.palette[i] = {in.U8(), in.U8(), in.U8(), in.U8()};
        file_.palette[0] = {};
        file_.hasPalette = true;
    }

    // Held by reference, so the File must outlive the walk.
    File& file_;
    SceneGraph graph_;
    // Set by SIZE and emptied by XYZI; a value here means a model is half read.
    std::optional<glm::ivec3> pendingSize_;
};

struct ChunkHeader {
    std::string id;
    size_t content = 0;
    size_t children = 0;
};

// On return both parts are known to fit in the reader, so the caller can take the content and then
// the children.
ChunkHeader ReadHeader(ByteReader& in) {
    ChunkHeader h;
    h.id = in.Id();
    const int32_t content = in.I32();
    const int32_t children = in.I32();
    if (content < 0 || children < 0) {
        throw FormatError("chunk '" + h.id + "': negative size (" + std::to_string(content) + ", " +
                          std::to_string(children) + ")");
    }
    h.content = static_cast<size_t>(content);
    h.children = static_cast<size_t>(children);
    // The first test must come first: it keeps the subtraction in the second from wrapping below
    // zero.
    if (h.content > in.Left() || h.children > in.Left() - h.content) {
        throw FormatError("chunk '" + h.id + "': truncated (says " + std::to_string(h.content + h.children) +
                          " bytes, " + std::to_string(in.Left()) + " left)");
    }
    return h;
}

File ReadFile(std::span<const uint8_t> bytes) {
    ByteReader in(bytes, "header");
    // The length is tested first so that a file under 4 bytes gets this message and not one about
    // truncation.
    if (bytes.size() < 4 || in.Id() != "VOX ") throw FormatError("not a .vox file (no 'VOX ' header)");
    File file;
    file.version = in.I32();
    if (file.version != 150 && file.version != 200) {
        throw FormatError("version " + std::to_string(file.version) + " is not one this reader knows (150 or 200)");
    }
    // Set before the walk so that an RGBA chunk can replace it.
    file.palette = DefaultPalette();
    const ChunkHeader main = ReadHeader(in);
    if (main.id != "MAIN") throw FormatError("the first chunk is '" + main.id + "', not MAIN");
    in.Take(main.content);
    ByteReader children(in.Take(main.children), "MAIN");
    ChunkWalk walk(file);
    // A header takes 12 bytes, so each pass moves forward even when a chunk is empty.
    while (children.Left() > 0) {
        const ChunkHeader h = ReadHeader(children);
        ByteReader content(children.Take(h.content), "chunk " + h.id);
        walk.Chunk(h.id, content);
        // Children of chunks other than MAIN carry nothing we read.
        children.Take(h.children);
    }
    walk.Finish();
    return file;
}

}  // namespace

std::optional<File> Reader::Parse(std::span<const uint8_t> bytes, const std::string& name, std::string& error) {
    try {
        return ReadFile(bytes);
    } catch (const FormatError& e) {
        error = name + ": " + e.what();
    }
    return std::nullopt;
}

std::optional<File> Reader::Load(const std::filesystem::path& file, std::string& error) {
    // Binary mode prevents newline translation, which would alter the bytes on Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(bytes, file.string(), error);
}

}  // namespace vox
