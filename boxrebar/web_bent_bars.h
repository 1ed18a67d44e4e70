// The bent-up bars of a web skeleton as the girder's rebar row gives them in 腹板骨架中弯起钢筋信息:
// entries "kind,diameter,De,Ds,Di,F1,F2/" (or with the one flag "F2"), De the bends' distance at the
// girder's ends, Ds beside the inner supports of the end spans, Di in the middle spans (cm).
// The first flag gives the bar its span parts (its bottom run in every span with the bends, those
// at the girder's ends included), the second its parts over the inner supports; a flag "F" leaves
// them out, one flag alone keeps the span parts. Without span parts the bar has no bend at the
// girder's ends: De reads 0.
#pragma once
#include <vector>
#include "platform/mfc/cstring.h"

struct BentBarSpec {
    CString kind;
    int diameter = 0;            // mm
    double outerDiameter = 0;    // cm
    double endDistance = 0;      // De
    double sideSpanDistance = 0;  // Ds
    double middleDistance = 0;   // Di
    bool ShowAtMidSpan = true;   // the span parts
    bool ShowAtSupport = true;   // the parts over the inner supports
};

// The fields of the first `count` "/"-ended entries of a bent-bar text, each entry split at its
// commas; fewer entries when the text holds fewer. The web skeleton and the diaphragm read the
// same text, each giving the flags its own meaning.
std::vector<std::vector<CString>> BentBarEntryFields(const CString& text, int count);

// The first `count` entries of the text; fewer when the text holds fewer.
std::vector<BentBarSpec> ParseBentBarSpecs(const CString& text, int count);
