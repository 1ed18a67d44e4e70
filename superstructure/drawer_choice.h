// Which superstructure drawer draws a span, by its [上构布置明细表].StructureType. The system has two
// rules, and each caller keeps to its own:
//   - the layout drawing, by the exact text: "装配式简支空心板桥" hollow slabs, "装配式简支T梁桥"
//     T-beams, anything else a box girder (the box branch finds its kind itself);
//   - the general-drawing commands, by a word in the text: "空心板", else "T梁", else "箱梁";
//     none of them, no drawer.
#pragma once
#include <memory>

#include "superstructure/superstructure_drawer.h"

std::unique_ptr<CSuperstructureDrawer> CreateLayoutSuperstructureDrawer(const CString& structureType);
// Whether the layout drawing can draw a span of the type: hollow slabs, T-beams and the four box
// kinds. A text the box branch does not know would get a box drawer that draws nothing.
bool HasLayoutSuperstructureDrawer(const CString& structureType);
// Whether the layout drawing draws the type's girders as precast girders laid side by side (hollow
// slabs, T-beams).
bool IsPrecastGirderType(const CString& structureType);
std::unique_ptr<CSuperstructureDrawer> CreateGeneralSuperstructureDrawer(const CString& structureType);
