// A world with the interface fonts loaded, a test sprite at index 0, and helpers to build elements.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fonts.h"
#include "engine/ui/ui_sprites.h"

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Baking the fonts takes a while; every test shares one load.
        std::string error;
        if (!engine::UiFonts::Atlas()) {
            ASSERT_TRUE(engine::UiFonts::Load(engine::UiFonts::DefaultFolder(), error)) << error;
        }
        engine::UiSprite coin;
        coin.layers.push_back({engine::UiSprite::Layer::Shape::RoundedRect, {{0, 0}, {1, 1}}, 0.5f, 0, {250, 190, 30, 255}});
        engine::UiSprites::Set(0, coin);
    }
    void TearDown() override {
        engine::UiSprites::Clear();
    }

    engine::Canvas* MakeCanvas(float match = 0.5f) {
        auto* go = engine::GameObject::Create("Canvas");
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->matchWidthOrHeight = match;
        return canvas;
    }

    // A child element anchored at one point of its parent.
    template <class T>
    T* Element(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
               const std::string& name = "Element") {
        auto* go = engine::GameObject::Create(name, &parent.transform());
        go->AddComponent<engine::RectTransform>()->AnchorAt(anchor, position, size);
        return go->AddComponent<T>();
    }

    engine::Runtime runtime;
};
