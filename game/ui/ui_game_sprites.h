// The game's inline sprites, numbered as its texts use them: 0 is the coin of the money balance,
// 1 the same coin greyed, for prices out of reach.
#pragma once

class UiGameSprites {
public:
    UiGameSprites() = delete;

    static constexpr int kCoin = 0;
    static constexpr int kCoinOff = 1;

    // Puts the game's sprites into the shared sprite table; calling it again changes nothing.
    static void Register();
};
