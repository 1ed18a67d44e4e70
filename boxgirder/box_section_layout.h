// A box-girder cross-section laid without drawing or saying anything: its outer outlines (one for
// each box standing apart) and its crown, the deck's top on the centre line, from the same outline
// builders the section forms draw with, or why no section stands. The room at a support is measured
// over these outlines where no section is drawn.
#pragma once
#include <optional>
#include <vector>

#include "boxgirder/box_section_dims.h"
#include "boxgirder/section_frame.h"
#include "draw/refusal.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

struct BoxSectionLayout {
    std::vector<std::vector<AcGePoint3d>> outlines;  // each in the order the section draws it
    AcGePoint3d crown;                                // the base point where no outline stands
    std::optional<Refusal> refusal;                   // why no outline stands, as the section says it
};

// The section of the type ("单箱单室", "单箱多室", "多箱单室"; any other text lays nothing) with the
// record, the girder height and its bottom's left corner at y = base.y, centre line at x = base.x.
BoxSectionLayout LayBoxSection(const CString& transectType, const BoxSectionDims& s, double height,
                               AcGePoint3d base, SectionRules rules);
