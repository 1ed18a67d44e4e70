// The two rules that choose a span's superstructure drawer.
#include "superstructure/drawer_choice.h"

#include "superstructure/box_girder_drawer.h"
#include "superstructure/box_girder_kinds.h"
#include "superstructure/slab_drawer.h"
#include "superstructure/tbeam_drawer.h"

// Turns a span's structure type text into a new drawer that the caller owns, by exact text for the
// layout and by contained word for general drawings. The layout factory falls through to a box
// drawer and so never gives null. The two predicates repeat its exact texts, so they must change
// together with it.
std::unique_ptr<CSuperstructureDrawer> CreateLayoutSuperstructureDrawer(const CString& structureType) {
    if (structureType == "装配式简支空心板桥") return std::make_unique<CHollowSlabDrawer>();
    if (structureType == "装配式简支T梁桥") return std::make_unique<CTBeamDrawer>();
    return std::make_unique<CBoxGirderDrawer>();
}

bool HasLayoutSuperstructureDrawer(const CString& structureType) {
    return structureType == "装配式简支空心板桥" || structureType == "装配式简支T梁桥" ||
           FindBoxKind(structureType) != nullptr;
}

bool IsPrecastGirderType(const CString& structureType) {
    return structureType == "装配式简支空心板桥" || structureType == "装配式简支T梁桥";
}

std::unique_ptr<CSuperstructureDrawer> CreateGeneralSuperstructureDrawer(const CString& structureType) {
    // The first word found wins, so the order matters for a text holding two of them; Find gives 0
    // for a match at the start.
    if (structureType.Find("空心板") >= 0) return std::make_unique<CHollowSlabDrawer>();
    if (structureType.Find("T梁") >= 0) return std::make_unique<CTBeamDrawer>();
    if (structureType.Find("箱梁") >= 0) return std::make_unique<CBoxGirderDrawer>();
    return nullptr;
}
