// The rule a box girder's slab and web thicknesses keep between its mid-span and support sections:
// the support's top (bottom) slab is the mid-span slab thickened by the haunch the elevation table
// gives next to the end diaphragm (b, d), a haunch has a length (a, c) where it has a height, and webs
// thicker at the support thicken over the stretches F1, F2. The box sheets stop on a fault; the
// diaphragm sheets, drawn from the support section alone, draw and say it.
#pragma once
#include <optional>

#include "boxgirder/box_section_dims.h"
#include "draw/refusal.h"
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"
#include "superstructure/box_girder_kinds.h"

// What the rule reads of one span: lengths in centimetres times the reading's scale.
struct BoxThicknessFacts {
    int span = 0;
    double scale = 1;
    CString structureType;   // the span's [上构布置明细表].StructureType
    CString transectType;    // "单箱单室", "单箱多室" or "多箱单室"
    BoxSectionDims mid, support;
    double topHaunchHeight = 0, topHaunchLength = 0;     // b, a at the girder's first end
    double bottomHaunchHeight = 0, bottomHaunchLength = 0;  // d, c
    double webChange1 = 0, webChange2 = 0;                // F1, F2
};

// The facts of the girder row's members (the kind's own columns) with the two sections.
BoxThicknessFacts BoxThicknessFactsOf(int span, double scale, const CString& structureType,
                                      const CString& transectType, const BoxGirderSpanData& girder,
                                      const BoxSectionDims& mid, const BoxSectionDims& support);

// The first rule the span breaks, said naming the tables, the fields by their meaning and their
// values, and what a designer changes ("第2跨箱梁支点顶板厚度不等于跨中顶板厚度加承托高度：…");
// none where it keeps them all.
std::optional<Refusal> BoxThicknessRefusal(const BoxThicknessFacts& facts);

// The span's facts read from db without a word (the sheet's own reads say what is missing) and the
// rule applied; none where they cannot be read or keep the rule.
std::optional<Refusal> ReadBoxThicknessRefusal(CDaoDatabase* db, int span);
