// Whole data objects in files of their own, "<name>.qzd" in the persistent data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/storage/data_file_envelope.h"
#include "game/framework/storage/data_file_type.h"

namespace Pello::Data {

// File names are plain names inside the data folder: one with a path separator, a "..", a drive
// colon or a NUL is refused. Every refusal or failure is logged and reported as false or null;
// nothing is thrown.
class PelloDataTools {
public:
    PelloDataTools() = delete;

    static constexpr std::string_view folderName = "/";
    static constexpr std::string_view extension = ".qzd";

    // Creates the file or empties it, then writes data; a null data stores "no object".
    template <DataFileType T>
    static bool Create(const T* data, const std::string& fileName) {
        if (data == nullptr) return WriteFile(fileName, T::kDataTag, T::kDataVersion, nullptr);
        DataWriter writer;
        data->WriteData(writer);
        return WriteFile(fileName, T::kDataTag, T::kDataVersion, &writer.Bytes());
    }
    template <DataFileType T>
    static bool Create(const T& data, const std::string& fileName) {
        return Create(&data, fileName);
    }

    // Creating and replacing are the same here: the file is truncated and rewritten either way.
    template <DataFileType T>
    static bool Save(const T* data, const std::string& fileName) {
        return Create(data, fileName);
    }
    template <DataFileType T>
    static bool Save(const T& data, const std::string& fileName) {
        return Create(&data, fileName);
    }

    // defaultData itself when there is no such file; null when the file stores no object, or when
    // it is refused (a bad name, another type, a newer layout or damage; logged).
    template <DataFileType T>
    static std::shared_ptr<T> Load(const std::string& fileName, std::shared_ptr<T> defaultData) {
        if (!PathOf(fileName)) return nullptr;
        if (!IsFileExists(fileName)) return defaultData;
        const auto bytes = ReadFile(fileName);
        if (!bytes) return nullptr;
        const auto contents = Open(fileName, *bytes, T::kDataTag, T::kDataVersion);
        if (!contents || !contents->present) return nullptr;
        auto loaded = std::make_shared<T>();
        DataReader reader(contents->fields, contents->version);
        if (!loaded->ReadData(reader) || reader.Failed() || !reader.AtEnd()) {
            ReportCorrupt(fileName);
            return nullptr;
        }
        return loaded;
    }

    static bool IsFileExists(const std::string& fileName);
    // Nothing happens when the file does not exist; false only when it could not be removed.
    static bool Delete(const std::string& fileName);

    // The file's full path, or nothing (logged) when the name is refused.
    static std::optional<std::filesystem::path> PathOf(const std::string& fileName);

private:
    static bool WriteFile(const std::string& fileName, std::string_view tag, std::uint32_t version,
                          const std::vector<std::uint8_t>* fields);
    static std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& fileName);
    // The frame, checked to carry tag and a version no newer than maxVersion; logs refusals.
    static std::optional<DataFileEnvelope::Contents> Open(const std::string& fileName,
                                                          const std::vector<std::uint8_t>& bytes,
                                                          std::string_view tag, std::uint32_t maxVersion);
    static void ReportCorrupt(const std::string& fileName);
};

}  // namespace Pello::Data
