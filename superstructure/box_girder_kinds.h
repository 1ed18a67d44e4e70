// The four box-girder kinds. A kind is created only inside the box views, for one span; it carries
// the girder's longitudinal data from its type's elevation-and-plan table, the stakes of the girder
// ends and its own view base points. The kinds differ in data more than in steps:
//
//   kind                           StructureType       table ([...立面、平面信息表])   girder ends
//   CSimpleUniformBoxDrawer        "简支等截面箱梁桥"   简支等截面箱梁立面、平面信息表   simply supported
//   CSimpleVariableBoxDrawer       "简支变截面箱梁桥"   简支变截面箱梁立面、平面信息表   simply supported
//   CContinuousUniformBoxDrawer    "连续等截面箱梁桥"   连续等截面箱梁立面、平面信息表   by Position
//   CContinuousVariableBoxDrawer   "连续变截面箱梁桥"   连续变截面箱梁立面、平面信息表   by Position
//
// Who draws what: DrawLayoutElevation is drawn here (superstructure/box_layout_elevations.cpp);
// DrawLayoutCrossSection and DrawGeneralCrossSection are the box-girder cross-sections of boxgirder/,
// called in superstructure/box_cross_sections.cpp with the kind's girder height and section rules:
//
//   kind       girder height H (mid-span / support)            layout section   general section
//   SUBox      BoxHeight                                        Simple           Simple
//   SSBox      BoxCenterHeight / BoxEndHeight                   Simple           Simple
//   CUBox      BoxHeight                                        Simple           Continuous
//   CSBox      by Position (boxgirder/section_height.h)         Continuous       Continuous
//
// DrawGeneralPlan is the box-girder plan of boxgirder/ (superstructure/box_plans.cpp): along the
// route for the constant-depth kinds, straight and dimensioned for the variable-depth ones; the
// continuous kinds draw its ends by Position.
// DrawGeneralElevation and DrawLayoutPlan draw nothing in every kind.
#pragma once
#include <optional>
#include <memory>
#include <vector>

#include "boxgirder/box_girder_span_data.h"
#include "boxgirder/plan_view.h"
#include "boxgirder/section_frame.h"
#include "project/project_rows.h"
#include "superstructure/box_girder_drawer.h"

// Where a girder ends within its span: stake = S + (span share x L + box share x B) x 0.01, with S
// the stake of the pier the span begins at, L the span length and B the box length in centimetres;
// a free end (at an abutment or a span's own end) gets its end line drawn.
struct GirderEndRule {
    const char* position;  // null: the rule of any other position
    double startSpanShare, startBoxShare;
    double endSpanShare, endBoxShare;
    bool freeStart, freeEnd;
};
// The simply supported rule.
const GirderEndRule& SimplySupportedGirderEnds();
// The continuous rule by Position: "左边跨", "中跨", any other text (the right end span).
const GirderEndRule& ContinuousGirderEnds(const CString& position);
// The undersides of the boxes in one outer outline of a layout cross-section, left to right: each
// run of nearly level edges in the outline's lowest quarter with the box above it.
std::vector<SectionSoffit> BoxUndersides(const std::vector<AcGePoint3d>& outline);

// The stakes of the girder's two ends by the rule: spanStart is S, spanCm is L.
void GirderEndStakes(const GirderEndRule& rule, double spanStart, double spanCm, double boxLength, double* start,
                     double* end);

// A kind's drawer: the span number, the three base-point setters, the girder data and the reader's
// steps, and the views, each drawn by the kind's row of steps.
class CBoxKindDrawer : public CBoxGirderDrawer, public BoxGirderSpanData {
public:
    // What makes a kind: how its girder row is read, how its layout elevation is drawn, its girder
    // height at a section (0 mid-span, else the support), the section rules of its layout and
    // general cross-sections, and the form of its general plan.
    struct Steps {
        SpanRowsRead (CBoxKindDrawer::*readGirderData)(CDaoDatabase* db, double scale);
        void (CBoxKindDrawer::*layoutElevation)(CDaoDatabase* project, double midSpanStake, double spanLength,
                                                const char* group);
        double (*sectionHeight)(const BoxGirderSpanData& girder, int position);
        SectionRules layoutRules;
        SectionRules generalRules;
        bool variablePlan;  // the straight, dimensioned plan of the variable-depth kinds
        bool continuous;    // the plan's ends by Position
    };

    CBoxKindDrawer(int span, const Steps& steps) : steps_(steps) { SpanNumber = span; }
    // A kind stores the section base point only; its section views set DeckCrownPoint.
    void SetGirderSectionBasePoint(AcGePoint3d p) override { SectionBasePoint = p; }

protected:
    void DrawLayoutElevation(CDaoDatabase* project, double midSpanStake, double spanLength, const char* group) override {
        (this->*steps_.layoutElevation)(project, midSpanStake, spanLength, group);
    }
    bool DrawGeneralPlan(const char* group, AcGePoint3d basePoint) override;
    void DrawLayoutCrossSection(const char* group, int position) override;
    BoxSectionLayout LayLayoutCrossSection(int position) const override;
    void DrawGeneralCrossSection(const char* group, int position, AcGePoint3d basePoint) override;
    SpanRowsRead ReadGirderData(CDaoDatabase* db, double scale) override {
        return (this->*steps_.readGirderData)(db, scale);
    }

    // Reads the kind's row through Row, then the span length and the start pier's stake, and
    // derives the stakes by the kind's girder-end rule, nothing said: the failed read with its words.
    template <class Row>
    SpanRowsRead ReadGirderRowOf(CDaoDatabase* db, double scale, const char* missingMessage, bool endsByPosition);

    // The cross-section at the position (0 mid-span, else the support) with the girder height, in
    // the layout form at SectionBasePoint or in the general form at the origin; DeckCrownPoint (and
    // for the general form SectionBasePoint) take what the section hands back.
    void DrawLayoutSection(const char* group, int position, double height, SectionRules rules);
    void DrawGeneralSection(const char* group, int position, AcGePoint3d basePoint, double height,
                            SectionRules rules);

    // The general plan of the kind's form with the kind's members; PlanBasePoint takes what it
    // hands back. True when the group was drawn anew.
    bool DrawUniformPlan(const char* group, AcGePoint3d basePoint, bool continuous);
    bool DrawVariablePlan(const char* group, AcGePoint3d basePoint, bool continuous);

    // The four kinds' rows of steps.
    static const Steps kSimpleUniform, kSimpleVariable, kContinuousUniform, kContinuousVariable;

private:
    // The kinds' girder readers and layout elevations, which their rows of steps name.
    SpanRowsRead ReadSimpleUniformGirder(CDaoDatabase* db, double scale);
    SpanRowsRead ReadSimpleVariableGirder(CDaoDatabase* db, double scale);
    SpanRowsRead ReadContinuousUniformGirder(CDaoDatabase* db, double scale);
    SpanRowsRead ReadContinuousVariableGirder(CDaoDatabase* db, double scale);
    void DrawSimpleUniformElevation(CDaoDatabase* project, double midSpanStake, double spanLength, const char* group);
    void DrawSimpleVariableElevation(CDaoDatabase* project, double midSpanStake, double spanLength, const char* group);
    void DrawContinuousUniformElevation(CDaoDatabase* project, double midSpanStake, double spanLength,
                                        const char* group);
    void DrawContinuousVariableElevation(CDaoDatabase* project, double midSpanStake, double spanLength,
                                         const char* group);

    BoxSectionView SectionView(int position, double height, SectionRules rules) const;
    BoxPlanView PlanView(bool continuous) const;
    // The girder ends by the rule; the support axes too when supportAxes. Nothing said.
    SpanRowsRead ReadStakes(CDaoDatabase* db, const GirderEndRule& rule, bool supportAxes);

    const Steps& steps_;
};

// The four kinds by their own names: each a CBoxKindDrawer with its row of steps.
class CSimpleUniformBoxDrawer : public CBoxKindDrawer {
public:
    explicit CSimpleUniformBoxDrawer(int span);
};

class CSimpleVariableBoxDrawer : public CBoxKindDrawer {
public:
    explicit CSimpleVariableBoxDrawer(int span);
};

class CContinuousUniformBoxDrawer : public CBoxKindDrawer {
public:
    explicit CContinuousUniformBoxDrawer(int span);
};

class CContinuousVariableBoxDrawer : public CBoxKindDrawer {
public:
    explicit CContinuousVariableBoxDrawer(int span);
};

// The box types by their exact StructureType text: the group-name prefix of their elevation and
// section groups, their girder table (the elevation-and-plan table: the type text without its
// final 桥), how to make the kind and how to read a span's section type from that table.
struct BoxKind {
    const char* structureType;
    const char* groupPrefix;  // "SUBox", "SSBox", "CUBox", "CSBox"
    const char* girderTable;
    std::unique_ptr<CBoxGirderDrawer> (*create)(int span);
    // The span's row of the girder table: the kind's members into girder (lengths times the scale,
    // the members the table lacks as they were) and the row's section type.
    RowRead (*readGirderRow)(CDaoDatabase* db, int span, double scale, BoxGirderSpanData* girder,
                             CString* transectType);
    // The span's section type alone, from the same row.
    RowRead (*readTransectType)(CDaoDatabase* db, int span, CString* transectType);
    // The first size of the girder (read at the scale) no box girder has (superstructure/box_sizes_rule.h).
    std::optional<Refusal> (*girderSizesRefusal)(int span, const BoxGirderSpanData& girder, double scale, bool pitches);
    // The girder's depth at its start and at its end as the kind's layout elevation draws it.
    double BoxGirderSpanData::*startDepth;
    double BoxGirderSpanData::*endDepth;
    // Where the girder ends lie: by Position (the continuous kinds) or centred on the span.
    bool endsByPosition;
};
// The kind of the text; null for a text that is none of the four.
const BoxKind* FindBoxKind(const CString& structureType);
// The girder's depth at the section (0 mid-span, any other the support) as the kind's sections are
// drawn with it, and its column ("BoxHeight", "BoxEndHeightL", ...); 0 and "" for no box's type.
double BoxSectionDepth(const CString& structureType, const BoxGirderSpanData& girder, int section);
const char* BoxSectionDepthColumn(const CString& structureType, const BoxGirderSpanData& girder, int section);
// The first size of the span's girder, read at the scale by its kind, that no box girder has, in the
// one form (superstructure/box_sizes_rule.h); none where it has none or the type is no box's. Every box
// sheet holds the girders it draws to it before it draws; the general drawing, whose plan draws the
// girder's ends by their pitches, with `pitches` (the rebar sheets draw the ends by the supports').
std::optional<Refusal> BoxGirderSizesRefusal(const CString& structureType, int span, const BoxGirderSpanData& girder,
                                             double scale, bool pitches);
