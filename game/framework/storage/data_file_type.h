// What a type needs to be kept in a data file: its own tag and layout version, and its fields.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "game/framework/storage/data_reader.h"
#include "game/framework/storage/data_writer.h"

namespace Pello::Data {

// A file is read back only into the type whose tag it carries, so a file can never choose what
// gets built. ReadData sees reader.Version() to read older layouts; newer ones are refused before.
template <class T>
concept DataFileType = std::default_initializable<T> &&
                       requires(const T& stored, T& loaded, DataWriter& writer, DataReader& reader) {
                           { T::kDataTag } -> std::convertible_to<std::string_view>;
                           { T::kDataVersion } -> std::convertible_to<std::uint32_t>;
                           stored.WriteData(writer);
                           { loaded.ReadData(reader) } -> std::same_as<bool>;
                       };

}  // namespace Pello::Data
