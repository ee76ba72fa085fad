#include "game/art/Looks_parts.h"

namespace game::looks {

// ---------------------------------------------------------------- gift prizes

// "prize": the prize a gift box gave, chosen by the int animator parameter "regalos" (or the
// variant "prize_N"): 1..8 a super power-up medallion, 9 a heart, 10 a gift box, 11 a super
// gift box, 12 a heap of coins; 0 or anything else, nothing. A soft glow sits behind it.
void draw_prize(Painter& p, const Box& b, const LookContext& c) {
    const int code = pick(c, "regalos", 0, 1, 12);
    if (code < 1 || code > 12) return;
    const float s = side(b);
    const Vec2 o = b.center();
    const float pulse = 0.5f + 0.5f * std::sin(ft(c) * 3);
    for (int i = 0; i < 10; ++i) // rays turning slowly behind the prize
        p.triangle(o, o + rotate({s * 0.62f, 0}, static_cast<float>(i) * 36 + ft(c) * 20 - 6),
                   o + rotate({s * 0.62f, 0}, static_cast<float>(i) * 36 + ft(c) * 20 + 6),
                   rgb(0xfff3b0, 0.25f + 0.15f * pulse));
    // A bright disc: the prize springs out in front of its box.
    p.circle(o, s * 0.44f, rgb(0xffc83a, 0.9f));
    p.circle(o, s * 0.4f, rgb(0xfff3c4));
    p.arc(o, s * 0.36f, s * 0.025f, 110, 160, rgb(0xffffff));
    static const std::array<std::string, 13> numbers = {"0", "1", "2", "3",  "4",  "5", "6",
                                                        "7", "8", "9", "10", "11", "12"};
    LookContext still = c;
    still.time = 0;
    const Box inner = b.inset(s * 0.15f);
    if (code <= 8) {
        still.variant = numbers[static_cast<size_t>(code)];
        draw_store_super(p, inner, still);
    } else if (code == 9) {
        draw_heart(p, inner, still);
    } else if (code == 10 || code == 11) {
        still.variant = code == 11 ? "super" : "";
        still.name = code == 11 ? "gift_super" : "gift";
        draw_gift(p, inner, still);
    } else {
        draw_store_coins(p, inner, still);
    }
}

} // namespace game::looks
