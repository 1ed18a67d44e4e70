// The fourteen text styles of the drawings: "中文_0号" to "中文_6号", then "西文_0号" to "西文_6号".
// Heights are paper millimetres; the styles are made with them times the drawing's symbol scale.
// The table is not constant: the font and text-height settings change it for the rest of the run.
#pragma once

struct TextStyleRow {
    const char* name;
    const char* fontFile;
    const char* bigFontFile;
    double height;
    double widthFactor;
};

inline constexpr int kTextStyleCount = 14;
// The rows as the program starts with them.
extern const TextStyleRow kTextStyleTableAtStart[kTextStyleCount];
// The rows as the settings left them (a member of the drawing services' state object, draw_state.h).
extern TextStyleRow (&TextStyleTable)[kTextStyleCount];
