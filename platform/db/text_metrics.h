// Text extents: the one measure every caller of this layer uses for the width of a text. Each
// byte of code page 936 text is 0.6 × height × width factor wide (a Chinese character, two bytes,
// is 1.2 × height wide), and a line is one height tall.
#pragma once
#include <string_view>

namespace db {
double textWidth(std::string_view text, double height, double widthFactor);
}
