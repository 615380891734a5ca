// Little-endian reads from a byte span that refuse to run past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

namespace vox {

// A fault in the file; the message says what and where.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Dict = std::map<std::string, std::string>;

class ByteReader {
public:
    // `what` names the data in messages, such as "chunk XYZI".
    ByteReader(std::span<const uint8_t> bytes, std::string what) : bytes_(bytes), what_(std::move(what)) {}

    size_t Left() const { return bytes_.size() - pos_; }
    size_t Offset() const { return pos_; }
    uint8_t U8();
    int32_t I32();
    std::string Id();
    std::string String();
    Dict ReadDict();
    std::span<const uint8_t> Take(size_t count);
    // A count read from the file that must not exceed what `unitBytes`-sized items could fill.
    size_t Count(size_t unitBytes, const char* of);

private:
    void Need(size_t count) const;

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    std::string what_;
};

}  // namespace vox
