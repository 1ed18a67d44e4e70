// The colour palette of the colour indexes (ACI): the red, green and blue of each of the 255
// indexes, as the host shows them. One table serves the colour requests of the editor
// (acedGetRGB) and the SVG picture of the drawing, so a colour looks the same in both.
#pragma once

namespace db {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The colour of index 1 to 255: 1 to 9 the named colours (7 white), 10 to 249 twenty-four hues
// 15° apart, each in five values full and half saturated, 250 to 255 greys up to white. Any other
// index (0 BYBLOCK, 256 BYLAYER) has no colour of its own: black.
Rgb aciRgb(int index);

}  // namespace db
