// Reading level JSON with the path of every field, so a refusal can name what is wrong.
#pragma once

#include <stdexcept>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

class LevelFieldError : public std::runtime_error {
public:
    LevelFieldError(const std::string& field, const std::string& why)
        : std::runtime_error(field + ": " + why) {}
};

class LevelJson {
public:
    // Positions, angles and scales lie within this much of the origin; the shipped levels stay
    // within 260, and the rest of the game works in floats.
    static constexpr float kMostCoordinate = 4096.0f;

    LevelJson(const nlohmann::json& value, std::string path) : value_(value), path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    bool Has(const char* key) const { return value_.contains(key); }
    LevelJson Field(const char* key) const;
    LevelJson At(size_t index) const;
    size_t Size() const;
    // Refuses keys the format does not have, so a misspelt field is not silently ignored.
    void OnlyKeys(std::initializer_list<const char*> keys) const;

    float Float() const;
    int Int() const;
    bool Bool() const;
    std::string Text() const;
    // Each part within kMostCoordinate.
    glm::vec3 Vec3() const;
    glm::vec4 Color() const;
    glm::ivec2 IntPair() const;

private:
    const nlohmann::json& Expect(nlohmann::json::value_t type, const char* what) const;
    std::vector<float> Numbers(size_t count) const;

    const nlohmann::json& value_;
    std::string path_;
};
