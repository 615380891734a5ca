// The error the helpers raise when an argument is outside what the operation accepts.
#pragma once

#include <stdexcept>
#include <string>

class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string paramName, const std::string& message)
        : std::out_of_range(message), paramName_(std::move(paramName)) {}

    // The name of the argument at fault.
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};
