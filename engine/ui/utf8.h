// UTF-8 to code points for text layout; malformed bytes read as U+FFFD rather than failing.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
