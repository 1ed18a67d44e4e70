// The underside a girder of a deck cross-section shows, on which the layout's pedestals and bearings
// stand: what the section's layout gives and its drawer and the support's views read.
#pragma once

// The underside of one girder of a layout cross-section (drawing units of the section), from
// (left, y) to (right, rightY). A T-beam's or a slab's is level and its bearing stands under its
// middle; a box's may slope with its bottom slab, and its bearings stand under its webs, near the
// two ends of its underside.
struct SectionSoffit {
    double left = 0, right = 0, y = 0;
    bool box = false;
    double rightY = 0;  // a box's underside at its right end
};
