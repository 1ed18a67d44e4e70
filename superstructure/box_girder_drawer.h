// The box-girder branch of the superstructure drawer. A client creates a plain CBoxGirderDrawer; its
// three views read the span's structure type, create a second drawer of the matching box kind
// (superstructure/box_girder_kinds.h), let it read its data and draw, record the view's base point
// where the layout drawing needs it, and delete it.
//
// The kinds share this class's readers of the section records (LoadBoxSectionDims, or with the
// girder data LoadGirderAndSections) and of the section type (LoadTransectType). Their layout
// elevations are drawn here in superstructure/; their general plan and their two cross-sections are
// the box-girder views of boxgirder/.
#pragma once
#include <optional>
#include <memory>

#include "boxgirder/box_girder_span_data.h"
#include "boxgirder/box_section_dims.h"
#include "boxgirder/box_section_layout.h"
#include "draw/refusal.h"
#include "project/project_rows.h"
#include "superstructure/superstructure_drawer.h"

// Group names of the box views. side: < 0 "_L", 0 none (sections "_Z"), > 0 "_R".
// The elevation: prefix_span_V, prefix_span_V_L, prefix_span_V_R.
CString BoxElevationGroupName(const char* prefix, int span, int side);
// A section: prefix_span_code_S_Z_cut (L, R by side). The code is the position, or -1 when the cut
// lies at the pier where the span begins (span - cut = 1).
CString BoxSectionGroupName(const char* prefix, int span, int position, int cutNumber, int side);
// The plan of every kind: SUBox_span_H.
CString BoxPlanGroupName(int span);

// The section of the type at the position text ("3_跨中", "3_支点") into the record: the fields of
// the type's table (lengths times the scale, slopes times 0.01), the others as they were. A type
// that is none of the three is a Failed read naming it.
RowRead ReadBoxSection(CDaoDatabase* db, const CString& transectType, const CString& position, double scale,
                       BoxSectionDims* section);
// A section type (the girder table's TransectType) no box sheet draws, in the one form naming the
// span, the girder's table, the type, and the types the sheets draw ("数据错误：第3跨：[连续等截面箱梁立面、
// 平面信息表]的TransectType（横断面类型）为“单箱双室”，…"); none for one they draw.
std::optional<Refusal> BoxTransectTypeRefusal(int span, const char* girderTable, const CString& transectType);
// The first size of the section at the position, read at the scale, that no box has, in the one form
// (superstructure/box_sizes_rule.h); none where it has none or the type is none of the three. Every
// box sheet holds the sections it draws to it before it draws.
std::optional<Refusal> BoxSectionSizesRefusal(const CString& transectType, const CString& position,
                                              const BoxSectionDims& section, double scale);
// The span's section (0 mid-span, any other the support) against the girder's depth there: where its
// slabs and chamfers leave its cell no height, the refusal (superstructure/box_sizes_rule.h,
// BoxCellRefusal); none where they leave one. Every box sheet holds the sections it draws to it.
std::optional<Refusal> BoxSectionCellRefusal(const CString& structureType, int span, const BoxGirderSpanData& girder,
                                             const CString& transectType, int section, const BoxSectionDims& dims,
                                             double scale);

class CBoxGirderDrawer : public CSuperstructureDrawer {
public:
    CBoxGirderDrawer() = default;

    // The views: the dispatchers below.
    void DrawElevation(CDaoDatabase* db, int side, AcGePoint3d* outBasePoint) override {
        DrawBoxElevation(db, side, outBasePoint);
    }
    void DrawPlan(CDaoDatabase* db, AcGePoint3d basePoint) override { DrawBoxPlan(db, basePoint); }
    void DrawCrossSection(CDaoDatabase* db, int position, double scale, int side, int crossfallMode, int cutNumber,
                          AcGePoint3d basePoint) override {
        DrawBoxCrossSection(db, position, scale, side, crossfallMode, cutNumber, basePoint);
    }
    // Stores the point as the section base point and as DeckCrownPoint.
    void SetGirderSectionBasePoint(AcGePoint3d p) override;
    bool ReadLayoutGirderEnds(CDaoDatabase* db, LayoutGirderEnd* start, LayoutGirderEnd* end) override;
    // The span's box laid as its layout section at a support, drawing and saying nothing; the rows
    // read for the girder's first end serve its other end.
    bool MeasureLayoutSection(CDaoDatabase* db, int side, int cutNumber, const GivenCrossfall& crossfall,
                              int crossfallMode) override;
    // The span's box ("箱梁") with its BoxLength.
    std::vector<GirderLength> ReadGirderLengths(CDaoDatabase* db) override;
    // The girder's row and both sections at the tables' own sizes, a row refused said
    // (superstructure/box_sizes_rule.h): the general drawing draws none of its views from rows refused.
    bool ReadGeneralDrawingRows(CDaoDatabase* db) override;

    // The box branch's own operations. Here they draw and lay nothing and ReadGirderData reads
    // nothing; each kind gives its own.
protected:
    virtual void DrawLayoutElevation(CDaoDatabase* project, double midSpanStake, double spanLength, const char* group) {}
    // No box view draws a general elevation.
    virtual void DrawGeneralElevation(const char* group, AcGePoint3d* outBasePoint) {}
    // The box girder has no plan in the layout drawing (the plan outline is the layout's own).
    virtual void DrawLayoutPlan(const char* group) {}
    // True when the plan's group was drawn anew; false when the plan was given up (the rotation
    // question cancelled) and the group holds what it held.
    virtual bool DrawGeneralPlan(const char* group, AcGePoint3d basePoint) { return false; }
    virtual void DrawLayoutCrossSection(const char* group, int position) {}
    virtual void DrawGeneralCrossSection(const char* group, int position, AcGePoint3d basePoint) {}
    // The layout cross-section at the position (0 mid-span, else the support) as DrawLayoutCrossSection
    // draws it at SectionBasePoint, laid without drawing.
    virtual BoxSectionLayout LayLayoutCrossSection(int position) const { return {}; }
    // The kind's girder data, nothing said: the failed read with the words LoadGirderData says.
    virtual SpanRowsRead ReadGirderData(CDaoDatabase* db, double scale) { return {}; }
    // The same, its failure said: 1, or 0 and the message.
    int LoadGirderData(CDaoDatabase* db, double scale) { return SayRowsRead(ReadGirderData(db, scale)) ? 1 : 0; }
    // TransectType of the span's row in its type's elevation-and-plan table
    // ([简支等截面箱梁立面、平面信息表], ...): 0 and the message when the type is not a box type or the
    // span has no row.
    virtual int LoadTransectType(CDaoDatabase* db);

    // The span record, the section type and both section records (at Position "n_跨中" and "n_支点"),
    // lengths times the scale and slopes times 0.01; then the mid-span slopes become the crossfalls
    // and fillets of 0 become 0.001. 0 and the reader's message when a read fails or the section type
    // is none of the three.
    int LoadBoxSectionDims(CDaoDatabase* db, double scale);
    // A kind's girder data (LoadGirderData) and both section records, each row read once: the
    // girder's row gives the section type, so the span record and the type are not read again as
    // LoadBoxSectionDims reads them. 0 and the reader's message when a read fails.
    int LoadGirderAndSections(CDaoDatabase* db, double scale);
    // The same reads, nothing said: the failed read with its words.
    SpanRowsRead ReadGirderAndSections(CDaoDatabase* db, double scale);

public:
    CString TransectType;  // "单箱单室", "单箱多室" or "多箱单室"
    BoxSectionDims MidSpanSection;
    BoxSectionDims SupportSection;
    // The deck's top centre a kind's section view drew, handed back to the client's drawer.
    AcGePoint3d DeckCrownPoint;
    // The magnification of the general cross-section, set just before it is drawn.
    double SectionMagnification = 0;

private:
    // Both section records of TransectType, as LoadBoxSectionDims reads them once it has the type,
    // nothing said: the failed read with its words.
    SpanRowsRead ReadSectionRecords(CDaoDatabase* db, double scale);
    // Puts the kind's sections on the crossfall the drawer was given (side's for a half) at the
    // drawer's section base point.
    void TakeGivenCrossfall(CBoxGirderDrawer& kind, int side) const;
    // Draws the kind's layout cross-section so laid and takes what it drew back.
    void DrawKindLayoutSection(CBoxGirderDrawer& kind, const CString& group, int position, int side);
    // The kind its span's rows were read into by MeasureLayoutSection, kept for the span's other end,
    // with its sections as read (each measure lays its own crossfall).
    struct MeasuredKind {
        CDaoDatabase* db = nullptr;
        std::unique_ptr<CBoxGirderDrawer> kind;
        BoxSectionDims midSpan, support;
        double left = 0, right = 0;
    };
    MeasuredKind measured_;
    void DrawBoxElevation(CDaoDatabase* db, int side, AcGePoint3d* outBasePoint);
    void DrawBoxPlan(CDaoDatabase* db, AcGePoint3d basePoint);
    void DrawBoxCrossSection(CDaoDatabase* db, int position, double scale, int side, int crossfallMode,
                             int cutNumber, AcGePoint3d basePoint);
};
