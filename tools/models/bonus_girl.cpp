// A girl in a pink dress with pigtails, facing the front: the voxel form of the dancer the
// round reveals. Drawn at 1.35 times a minion's proportions so a round fills her in about as many
// shots as the other models.
#include <cmath>

#include "tools/models/bonus_models.h"
#include "tools/models/shapes.h"

namespace models {

namespace {

constexpr double kScale = 1.35;

int S(double v) { return static_cast<int>(std::lround(v * kScale)); }

void Ball(Canvas& c, double cx, double cy, double cz, double r, Colour colour) {
    for (int z = static_cast<int>(cz - r - 1); z <= static_cast<int>(cz + r + 1); ++z)
        for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
            for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy, z + 0.5 - cz) <= r) c.Set(x, y, z, colour);
}

}  // namespace

vox::File Girl() {
    Colours k;
    const Colour shoe = k.Add(0xd63a5a), skin = k.Add(0xf5c9a6), dress = k.Add(0xff7eb6), hem = k.Add(0xffffff),
                 belt = k.Add(0xc2407a), hair = k.Add(0x6b3b22), eye = k.Add(0x2a1a14), mouth = k.Add(0xe0566e);
    Canvas c(S(18), S(12), S(31));
    const double cx = 9.0 * kScale, cy = 6.0 * kScale;
    for (double x : {6.0, 10.0}) {
        c.Box(S(x), S(4), 0, S(x + 2) - 1, S(8) - 1, S(2) - 1, shoe);
        c.Box(S(x), S(5), S(2), S(x + 2) - 1, S(7) - 1, S(9) - 1, skin);
    }
    Tube(c, cx, cy, S(9), S(18) - 1, 5.5 * kScale, 3.0 * kScale, 2.0,
         [&](int z) { return z == S(9) ? hem : z == S(15) ? belt : dress; });
    for (double x : {3.0, 14.0}) {
        c.Box(S(x), S(5), S(10), S(x + 1) - 1, S(7) - 1, S(16) - 1, skin);
        c.Box(S(x), S(5), S(16), S(x + 1) - 1, S(7) - 1, S(18) - 1, dress);
    }
    c.Box(S(4), S(5), S(17), S(14) - 1, S(7) - 1, S(18) - 1, dress);
    c.Box(S(8), S(5), S(18), S(10) - 1, S(7) - 1, S(19) - 1, skin);
    // Hair a little behind and above the face, the face in front of it, then the crown in hair.
    const double head = 23.0 * kScale, r = 4.3 * kScale;
    Ball(c, cx, cy + 0.8 * kScale, head + 0.6 * kScale, r + 0.3 * kScale, hair);
    Ball(c, cx, cy, head, r, skin);
    c.ForEach([&](int x, int y, int z, Colour colour) {
        if (colour == skin && z >= S(19) && (y + 0.5 > cy + kScale || z >= S(26))) c.Paint(x, y, z, hair);
    });
    Ball(c, 3.0 * kScale, cy, 24.0 * kScale, 1.8 * kScale, hair);
    Ball(c, 15.0 * kScale, cy, 24.0 * kScale, 1.8 * kScale, hair);
    // The face: eyes, rosy cheeks and a smile on the front surface of the head.
    const int front = static_cast<int>(std::ceil(cy - r - 0.5));
    for (int dx : {-2, 2}) c.Paint(static_cast<int>(cx) + dx - (dx < 0 ? 1 : 0), front, static_cast<int>(head) + 1, eye);
    for (int x = static_cast<int>(cx) - 1; x <= static_cast<int>(cx); ++x) c.Paint(x, front, static_cast<int>(head) - 2, mouth);
    return OneModel(c, k);
}

}  // namespace models
