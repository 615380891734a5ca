// Colours written as RRGGBB (or #RRGGBB) on the command line.
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace levelgen {

// False with error saying what is wrong with the text.
bool ParseColour(const std::string& text, glm::vec4& colour, std::string& error);

}  // namespace levelgen
