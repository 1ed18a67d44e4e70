// The fixed set of layers every drawing draws on, with their linetypes and colours.
#pragma once

struct LayerDefRow {
    const char* name;
    const char* linetype;
    int colorIndex;  // AutoCAD colour index
    const char* description;
};

inline constexpr int kLayerDefCount = 17;
extern const LayerDefRow LayerDefTable[kLayerDefCount];
