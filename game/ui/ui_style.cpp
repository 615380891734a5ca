// Element makers of the interface's look.
#include "game/ui/ui_style.h"

namespace UiStyle {

// Makes the interface's parts in two steps. Element, CentredElement and Filling create a child
// object with a RectTransform; Rounded, Icon and Label then add a graphic to an object the caller
// passes in. ShadowedCard joins both steps. Icon and Label switch raycasts off themselves, while
// Rounded leaves that to its caller.
engine::RectTransform* Element(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                               glm::vec2 position, glm::vec2 size) {
    auto* rect = engine::GameObject::Create(name, &parent.transform())->AddComponent<engine::RectTransform>();
    rect->AnchorAt(anchor, position, size);
    return rect;
}

engine::RectTransform* CentredElement(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                                      glm::vec2 position, glm::vec2 size) {
    engine::RectTransform* rect = Element(parent, name, anchor, position, size);
    // Moves the position from the box's anchor corner to its centre, so that the new pivot leaves
    // the box where it was. For anchor {0, 0} and size {40, 20} the shift is {20, 10}.
    rect->anchoredPosition += (glm::vec2(0.5f) - anchor) * size;
    rect->pivot = glm::vec2(0.5f);
    return rect;
}

engine::RectTransform* Filling(engine::GameObject& parent, const std::string& name, float margin) {
    auto* rect = engine::GameObject::Create(name, &parent.transform())->AddComponent<engine::RectTransform>();
    rect->Stretch(margin);
    return rect;
}

engine::Image* Rounded(engine::GameObject& on, float radius, const engine::Color& color, bool raycast) {
    auto* image = on.AddComponent<engine::Image>();
    image->type = engine::Image::Type::RoundedRect;
    image->radius = radius;
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

engine::Image* ShadowedCard(engine::GameObject& parent, float radius, const engine::Color& color) {
    // The shadow is created before the card so that it comes first among the children and lies
    // beneath it.
    auto* shadow = Filling(parent, "Shadow");
    shadow->anchoredPosition = {0.0f, -14.0f};
    Rounded(shadow->gameObject(), radius, kDropShadow, false)->softness = 10.0f;
    return Rounded(Filling(parent, "Card")->gameObject(), radius, color, true);
}

engine::Image* Icon(engine::GameObject& on, char32_t codepoint, const engine::Color& color) {
    auto* image = on.AddComponent<engine::Image>();
    image->type = engine::Image::Type::Icon;
    image->icon = codepoint;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::Text* Label(engine::GameObject& on, const std::string& text, float fontSize) {
    auto* label = on.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = kWhite;
    label->raycastTarget = false;
    // Outline and shadow grow with the font: at size 50 the outline is 4 wide and the shadow falls
    // 4 below with a softness of 4.
    label->outlineWidth = fontSize * 0.08f;
    label->outlineColor = kOutline;
    label->shadowColor = kDropShadow;
    label->shadowOffset = {0.0f, -fontSize * 0.08f};
    label->shadowSoftness = fontSize * 0.08f;
    return label;
}

}  // namespace UiStyle
