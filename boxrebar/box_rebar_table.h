// A box girder's ordinary reinforcement: its row of [钢筋混凝土箱梁普通钢筋布置信息表], keyed in the
// first column by "(%d,%d)箱梁" with the girder's first and last span. Bar kinds are the grade texts
// ("螺纹钢筋" ribbed, any other text plain), diameters millimetres, spacings, covers, lengths and
// the expansion-joint groove centimetres; counts and flags are the table's 16-bit columns.
//
// The combination texts hold their count's groups "a,b" separated by "/": a and b are lengths (cm)
// of the combined longitudinal bars, a at the girder's end spans and b in its middle spans.
#pragma once
#include <optional>
#include <vector>
#include "boxgirder/box_section_dims.h"
#include "draw/refusal.h"
#include "project/project_rows.h"

struct BoxRebarTable {
    static constexpr const char* kTable = "钢筋混凝土箱梁普通钢筋布置信息表";
    static std::span<const rows::Column<BoxRebarTable>> Columns();

    CString GirderKey;  // column 0, "(3,5)箱梁"
    int ConcreteGrade = 0;
    CString TopUpperLongMainKind;
    int TopUpperLongMainDia = 0;
    CString TopUpperLongLapKind;
    int TopUpperLongLapDia = 0;
    CString TopUpperLongDistKind;
    int TopUpperLongDistDia = 0;
    int TopUpperLongDistCountPerSide = 0;
    CString TopLowerCantLongDistKind;
    int TopLowerCantLongDistDia = 0;
    CString TopLowerMidLongDistKind;
    int TopLowerMidLongDistDia = 0;
    bool TopLowerMidLongDistFullLength = false;
    CString TopUpperTransMainKind;
    int TopUpperTransMainDia = 0;
    CString TopLowerCantTransDistKind;
    int TopLowerCantTransDistDia = 0;
    CString TopLowerMidTransMainKind;
    int TopLowerMidTransMainDia = 0;
    CString TopTransHaunchKind;
    int TopTransHaunchDia = 0;
    double TopMidLongMainSpacing = 0;
    double TopCantLongSpacing = 0;
    double TopUpperCover = 0;
    double TopLowerCover = 0;
    double TopCantOuterCover = 0;
    int TopUpperLongComboCount = 0;
    CString TopUpperLongComboInfo;
    CString BottomLowerLongMainKind;
    int BottomLowerLongMainDia = 0;
    CString BottomLowerLongLapKind;
    int BottomLowerLongLapDia = 0;
    CString BottomUpperLongDistKind;
    int BottomUpperLongDistDia = 0;
    bool BottomUpperLongDistFullLength = false;
    CString BottomTransDistKind;
    int BottomTransDistDia = 0;
    CString BottomTransHaunchKind;
    int BottomTransHaunchDia = 0;
    double BottomLongMainSpacing = 0;
    double BottomLowerCover = 0;
    double BottomUpperCover = 0;
    int BottomLowerLongComboCount = 0;
    CString BottomLowerLongComboInfo;
    CString WebSideDistKind;
    int WebSideDistDia = 0;
    CString WebStirrupKind;
    int WebStirrupDia = 0;
    int WebSkeletonCount = 0;
    double WebSideDistSpacing = 0;
    double WebSideCover = 0;
    CString TopLongHaunchKind;
    int TopLongHaunchDia = 0;
    double TopTransSpacing = 0;
    double TopEndDiaphragmStrengthenLength = 0;
    double TopMidDiaphragmStrengthenLength = 0;
    double TopUpperTransStrengthenDia = 0;  // the one diameter the table keeps as a real
    double GrooveDepth = 0;                 // the expansion-joint groove at a free girder end
    double GrooveWidth = 0;
    CString BottomLongHaunchKind;
    int BottomLongHaunchDia = 0;
    double BottomTransSpacing = 0;
    double WebStirrupSpacingDiaphragm = 0;
    double WebStirrupSpacingEnd = 0;
    double WebStirrupSpacingMid = 0;
    int WebStirrupCountEndSpanOuter = 0;
    int WebStirrupCountEndSpanInner = 0;
    int WebStirrupCountMidSpanEnd = 0;
    CString SkeletonDiagKind;
    int SkeletonDiagDia = 0;
    double SkeletonDiagSpacing = 0;
    int SkeletonDiagCountEndSpanOuter = 0;
    int SkeletonDiagCountEndSpanInner = 0;
    int SkeletonDiagCountMidSpanEnd = 0;
    bool SkeletonHasRightAngleBarAtSupport = false;
    int SkeletonBentBarCount = 0;
    CString SkeletonBentBarInfo;
};

// Whether the webs' bars can be laid out from the row: their spacings positive and at least two
// skeleton bars across a web (the reader of a web drawing refuses any other row with its message).
bool WebLayoutUsable(const BoxRebarTable& t);

// The first value of the girder's row that no girder's bars have, in the one form naming the girder
// ("(3,5)箱梁"), the table, the column and the value: a diameter that is no bar size; a diameter,
// count, spacing, cover or length below 0 (every number of the row is one). None where the row fits.
// Every sheet that reads the row (the top-slab, bottom-slab, web and tendon sheets, the diaphragm
// sheet) refuses it so.
std::optional<Refusal> BoxRebarRowRefusal(const BoxRebarTable& row, const CString& girder);

// Whether the girder's free ends have the expansion-joint groove: a groove of no depth or of no width
// is none. Every sheet that draws the groove (the slab sheets, the diaphragm at the girder's ends)
// asks this.
inline bool HasEndGroove(double depth, double width) { return depth > 0 && width > 0; }

// The first cover of the row that leaves its outermost bar nearer the concrete's face than the code's
// clear cover (kLeastStirrupCover), said as every such cover is (CoverRefusal,
// rebarsheet/member_rebar_frame.h) with the least cover that keeps it: the top slab's upper cover (to the centre of its upper main
// bars, the transverse bars or the web stirrups round them), the bottom slab's lower cover (its
// lower main bars, the transverse bars or the stirrups), and where `webs` (the sheets that draw the
// webs) the web's side cover (to the skeleton's chords, the stirrups round them). Every box rebar
// sheet reads the top and bottom covers. Where `topSlab` (the sheets that draw the top slab's bars)
// also the top slab's lower cover (its lower longitudinal bars, the transverse and haunch bars under
// them) and the cantilevers' edge cover (the outermost upper bar, the transverse bars' hooks beyond
// it); where `bottomSlab`, the bottom slab's upper cover (its upper bars, the transverse and haunch
// bars over them). None where each keeps its bars their cover.
std::optional<Refusal> BoxCoverRefusal(const BoxRebarTable& row, const CString& girder, bool webs, bool topSlab,
                                       bool bottomSlab);

// The bars every web has, which the web drawings draw whatever the girder: the skeleton's chords
// (the top slab's upper and the bottom slab's lower main bars), the side bars, the stirrups and the
// skeleton's diagonal and end bars. A diameter of 0 in one of their columns is no bar the web sheet
// can draw: the refusal in the one form naming the column; none where each is given.
std::optional<Refusal> WebBarMissingRefusal(const BoxRebarTable& row, const CString& girder);

// The bars every top slab (`top`) or bottom slab has, which its sheet draws whatever the girder: its
// main and distribution bars, its haunch bars, and the lap bars of its combined bars where the row
// combines them. A diameter of 0 in one of their columns is no bar the slab's sheet can draw: the
// refusal in the one form naming the column; none where each is given.
std::optional<Refusal> SlabBarMissingRefusal(const BoxRebarTable& row, const CString& girder, bool top);

// A slab spacing (顶板跨中纵向主筋间距, 顶板悬臂纵向钢筋间距, 顶板横向钢筋间距 for the top slab,
// 底板纵向主筋间距, 底板横向钢筋间距 for the bottom) closer than the thickest bar it lays can stand
// beside its neighbour (BarRunRefusal): the refusal naming the column and the least spacing; none
// where each leaves the bars their room.
std::optional<Refusal> SlabRunRefusal(const BoxRebarTable& row, const CString& girder, bool top);

// A combination count (顶板上层纵向钢筋组合数, 底板下层纵向钢筋组合数) whose text does not give as
// many groups of lengths above 0 (the inner spans' length B only where the girder has inner spans):
// the refusal naming both columns; none where the text gives them.
std::optional<Refusal> CombinationTextRefusal(const CString& girder, const char* countColumn, int count,
                                              const char* textColumn, const CString& text, bool innerSpans);

// A section of the girder as the slab rule reads it: span, 0 mid-span or 1 support, its section type
// ("单箱单室") and its sizes as the table holds them.
struct SlabLayersSection {
    int span = 0;
    int k = 0;
    CString transectType;
    const BoxSectionDims* dims = nullptr;
};
// A slab too thin for its two layers of longitudinal bars at their covers with a bar's diameter clear
// between them, in the first section that is: the top slab over its cells and along its cantilevers
// where `top`, the bottom slab where `bottom`. The refusal names the section, the column and the
// least thickness, and the covers' sum that fits where one keeps the code's clear cover. None where
// each holds them. The slab sheets hold every section of the girder to it, the diaphragm sheet its
// support section's top slab, under which its bars stand at the same covers.
std::optional<Refusal> SlabLayersRefusal(const BoxRebarTable& row, const std::vector<SlabLayersSection>& sections,
                                         bool top, bool bottom);

// The girder's key in the rebar and tendon tables: "(first,last)箱梁".
CString BoxGirderKey(int firstSpan, int lastSpan);

// The combination groups are lettered A to Z: a count beyond is cut to this.
inline constexpr int kMostCombinationGroups = 26;

// One group "a,b" of a combination text.
struct RebarCombination {
    double a = 0;
    double b = 0;
};
// The first `count` groups of the text, read from its front: a up to the first ",", b from there
// to the next "/" (or the end). A missing group or number reads as 0.
std::vector<RebarCombination> ParseRebarCombinations(const CString& text, int count);
