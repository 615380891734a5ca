// Reading data-asset JSON with the path of every field, so a refusal can name what is wrong.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "game/economy/keyframe_curve.h"

class AssetFieldError : public std::runtime_error {
public:
    AssetFieldError(const std::string& field, const std::string& why) : std::runtime_error(field + ": " + why) {}
};

class AssetJson {
public:
    AssetJson(const nlohmann::json& value, std::string path) : value_(value), path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    AssetJson Field(const char* key) const;
    AssetJson At(size_t index) const;
    size_t Size() const;
    // Refuses keys the asset does not have, so a misspelt field is not silently ignored.
    void OnlyKeys(std::initializer_list<const char*> keys) const;

    double Double() const;
    // A number a float can hold.
    float Float() const;
    int Int() const;
    // The same, refused outside lo..hi with both ends named.
    double Double(double lo, double hi) const;
    float Float(float lo, float hi) const;
    int Int(int lo, int hi) const;
    bool Bool() const;
    std::string Text() const;
    // The position of the text among names; the enumerations read this way count from 0 in order.
    int Choice(std::initializer_list<const char*> names) const;
    // A list of {"time", "value"} keys in strictly increasing time, each value in lo..hi.
    KeyframeCurve Curve(float lo, float hi) const;

    // "is not in lo to hi" for a value outside the range, empty for one inside; level files use it too.
    static std::string OutOfRange(double value, double lo, double hi);

    // The file's text, or nothing with error = "<file>: cannot be read".
    static std::optional<std::string> ReadText(const std::filesystem::path& file, std::string& error);

private:
    const nlohmann::json& value_;
    std::string path_;
};
