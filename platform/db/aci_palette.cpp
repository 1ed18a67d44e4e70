// The colour-index palette.
#include "platform/db/aci_palette.h"
#include <cmath>

namespace db {

// Fixed indexes are answered first, so i / 10 runs from 1 to 24 in the hue arithmetic below.
Rgb aciRgb(int i) {
    static const Rgb kBase[10] = {{0, 0, 0},       {255, 0, 0},   {255, 255, 0},   {0, 255, 0},     {0, 255, 255},
                                  {0, 0, 255},     {255, 0, 255}, {255, 255, 255}, {128, 128, 128}, {192, 192, 192}};
    static const int kGrey[6] = {51, 91, 132, 173, 214, 255};
    if (i >= 1 && i <= 9) return kBase[i];
    if (i >= 250 && i <= 255) return {kGrey[i - 250], kGrey[i - 250], kGrey[i - 250]};
    if (i < 10 || i > 249) return {};
    // 24 hues 15° apart; within a hue, five values, each full and half saturated.
    static const double kValue[5] = {255, 165, 127, 76, 38};
    // Index 34 has hue 30, v 127 and full saturation: h is 0.5, sector 0, p is 0 and t is 63.5,
    // which gives 127, 63, 0.
    double hue = (i / 10 - 1) * 15.0, v = kValue[(i % 10) / 2], sat = (i % 2) ? 0.5 : 1.0;
    double h = hue / 60.0;
    int sector = static_cast<int>(h) % 6;
    double f = h - std::floor(h);
    double p = v * (1 - sat), q = v * (1 - sat * f), t = v * (1 - sat * (1 - f));
    double rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    // The casts drop the fraction and do not round.
    return {static_cast<int>(rgb[sector][0]), static_cast<int>(rgb[sector][1]), static_cast<int>(rgb[sector][2])};
}

}  // namespace db
