// The coin: a gold disc with a darker rim and a stamped dollar sign from the icon font; its grey twin.
#include "game/ui/ui_game_sprites.h"

#include "engine/ui/ui_sprites.h"

namespace {

// Font Awesome's "usd".
constexpr char32_t kDollar = 0xF155;

struct CoinColors {
    engine::Color32 rim, face, shine, stamp;
};

engine::UiSprite Coin(const CoinColors& c) {
    using Layer = engine::UiSprite::Layer;
    engine::UiSprite coin;
    coin.layers.push_back({Layer::Shape::RoundedRect, {{0.0f, 0.0f}, {1.0f, 1.0f}}, 0.5f, 0, c.rim});
    coin.layers.push_back({Layer::Shape::RoundedRect, {{0.09f, 0.09f}, {0.91f, 0.91f}}, 0.5f, 0, c.face});
    coin.layers.push_back({Layer::Shape::RoundedRect, {{0.2f, 0.5f}, {0.8f, 0.84f}}, 0.5f, 0, c.shine});
    coin.layers.push_back({Layer::Shape::Glyph, {{0.3f, 0.2f}, {0.7f, 0.8f}}, 0.0f, kDollar, c.stamp});
    return coin;
}

}  // namespace

void UiGameSprites::Register() {
    engine::UiSprites::Set(kCoin, Coin({{201, 125, 12, 255}, {255, 196, 38, 255}, {255, 226, 120, 110}, {196, 112, 6, 255}}));
    engine::UiSprites::Set(kCoinOff, Coin({{120, 124, 132, 255}, {176, 180, 188, 255}, {220, 222, 226, 110}, {112, 116, 124, 255}}));
}
