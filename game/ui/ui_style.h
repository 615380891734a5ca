// The interface's bright look in one place: colours and the element makers the panels share.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace UiStyle {

inline const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color kOutline{0.08f, 0.08f, 0.22f, 0.85f};
inline const engine::Color kDropShadow{0.0f, 0.0f, 0.0f, 0.28f};
inline const engine::Color kInset{0.0f, 0.0f, 0.0f, 0.22f};
inline const engine::Color kGloss{1.0f, 1.0f, 1.0f, 0.2f};
inline const engine::Color kDisabled{0.6f, 0.63f, 0.68f, 1.0f};
inline const engine::Color kGo{0.22f, 0.8f, 0.36f, 1.0f};
inline const engine::Color kGold{1.0f, 0.84f, 0.2f, 1.0f};
inline const engine::Color kRibbon{1.0f, 0.7f, 0.16f, 1.0f};
inline const engine::Color kDanger{0.95f, 0.3f, 0.3f, 1.0f};
inline const engine::Color kBlue{0.2f, 0.62f, 0.98f, 1.0f};
inline const engine::Color kCream{1.0f, 0.96f, 0.86f, 1.0f};
inline const engine::Color kNight{0.17f, 0.13f, 0.4f, 1.0f};

// Font Awesome code points the panels share.
namespace Icons {
inline constexpr char32_t kStar = 0xF005;
inline constexpr char32_t kChevron = 0xF054;
inline constexpr char32_t kCubes = 0xF1B3;
inline constexpr char32_t kPlay = 0xF04B;
inline constexpr char32_t kPause = 0xF04C;
inline constexpr char32_t kCross = 0xF00D;
inline constexpr char32_t kCog = 0xF013;
inline constexpr char32_t kRetry = 0xF01E;
inline constexpr char32_t kTrophy = 0xF091;
inline constexpr char32_t kHand = 0xF0A6;
inline constexpr char32_t kBug = 0xF188;
inline constexpr char32_t kFrown = 0xF119;
}  // namespace Icons

// A new element under the parent, anchored at one point of it.
engine::RectTransform* Element(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                               glm::vec2 position, glm::vec2 size);
// The same, pivoting about its centre (for presses and wobbles) while placed by that anchor corner.
engine::RectTransform* CentredElement(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                                      glm::vec2 position, glm::vec2 size);
// A new element filling the parent, less a margin.
engine::RectTransform* Filling(engine::GameObject& parent, const std::string& name, float margin = 0.0f);

// A rounded card or pill on the element's object; `raycast` decides whether it takes touches.
engine::Image* Rounded(engine::GameObject& on, float radius, const engine::Color& color, bool raycast);
// A card with a soft drop shadow below it, filling `parent`; returns the card.
engine::Image* ShadowedCard(engine::GameObject& parent, float radius, const engine::Color& color);
// A Font Awesome glyph filling the element.
engine::Image* Icon(engine::GameObject& on, char32_t codepoint, const engine::Color& color);
// Bold white text with a dark outline and a drop shadow; never a touch target.
engine::Text* Label(engine::GameObject& on, const std::string& text, float fontSize);

}  // namespace UiStyle
