// Remote values read from a JSON object file: each key maps to a text, number or bool.
#pragma once

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/flow/i_remote_config_service.h"

class JsonRemoteConfigService final : public IRemoteConfigService {
public:
    static constexpr const char* kFileName = "remote_config.json";

    // Null when the file is missing (silently) or not a JSON object (logged, naming the file).
    static std::shared_ptr<const JsonRemoteConfigService> Load(const std::filesystem::path& file);
    JsonRemoteConfigService(nlohmann::json values, std::string source);

    // A key of another kind than asked is logged and gives the default; a missing one gives it quietly.
    std::string Get(const std::string& key, const std::string& defaultValue) const override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
    int64_t GetLong(const std::string& key, int64_t defaultValue) const override;
    bool GetBool(const std::string& key, bool defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    double GetDouble(const std::string& key, double defaultValue) const override;

private:
    // The value under key when it passes the test, else null after logging what was expected.
    const nlohmann::json* Find(const std::string& key, bool (*fits)(const nlohmann::json&), const char* kind) const;

    nlohmann::json values_;
    std::string source_;
};
