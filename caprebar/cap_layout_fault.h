// The rules a cap beam's rows keep on every cap-beam sheet. Each hands why the row draws no beam to
// its sheet as a Refusal (draw/refusal.h): the column, its value as read and why, which the sheet
// refuses in the one form (rebarsheet/member_rebar_frame.h, BadValue), or the refusal worded whole
// where a rule of its own words it (the bar room's).
#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "draw/number_text.h"
#include "draw/refusal.h"
#include "platform/mfc/cstring.h"

// A cover a cap beam's row gives to its main bars' centres (`field`, `cover`) that leaves the stirrup
// round those bars (of outer diameter `mainOuter`, the stirrup's `stirrupOuter`, cm) less than the
// least cover to the face (the stirrups' one rule, KeepsClearCover in rebarsheet/member_rebar_frame.h,
// which CoverRefusal makes), with the least cover that keeps it; none where it keeps it.
std::optional<Refusal> CapCoverRefusal(const char* field, double cover, double mainOuter, double stirrupOuter);

// A cap beam's side bars (horizontal distribution bars) up each face as its row lays them, each
// figure with its field, and their outer and nominal diameters (cm).
struct CapSideBarRows {
    const char* lowestField;  // the lowest row's centre over the beam's bottom
    double lowest;
    const char* countField;
    int count;
    const char* pitchField;
    double pitch;
    double outer, nominal;
};
// The main bars the side bars stand between, at the bottom or at the top: their centres' height over
// the beam's bottom as the row gives it ("下缘保护层5", "帽梁高度150减上缘保护层5"), and their outer
// and nominal diameters (cm).
struct CapMainBarLevel {
    double height;
    CString given;
    double outer, nominal;
};
// Every cap beam's side bars stand a bar's room (outer faces apart by the larger of the two
// diameters) from each other and from the bottom and the top main bars: rows closer than a bar run
// keeps (BarRunRefusal), the pitch in that refusal of the beam (`member`) and its table; where the
// lowest row stands closer to the bottom bars, its field with the least it may be; where the highest
// stands closer to the top bars (or above them), the count with the rows as laid and the highest
// they may reach; none where they stand between (or the row has no side bar).
std::optional<Refusal> CapSideBarsRefusal(const CString& member, const char* table, const CapSideBarRows& rows,
                                               const CapMainBarLevel& bottom, const CapMainBarLevel& top);

// Bars outside the cages (`field`, diameter `other` mm) thicker than the cages' at their face
// (`cageField`, `cage`), the first face of those given where they are: the stirrups wrap the cages'
// bars, so such a bar would stand through them.
struct CapOtherBars {
    const char* field;
    double other;
    const char* cageField;
    double cage;
};
std::optional<Refusal> CapOtherBarsRefusal(std::initializer_list<CapOtherBars> faces);

// The main bars across one face of a section at their places (cm across): the cages' and the others
// of the face's list (a listed bar standing on a cage's place is the cage's), with their nominal
// and outer diameters (mm).
struct CapFaceBars {
    std::vector<double> cages, others;
    double cageMm, cageOuterMm, otherMm, otherOuterMm;
};
// Where two neighbours stand closer than the least spacing a bar run keeps (rebarsheet/bar_room.h,
// BarRunRefusal: the outer diameter and one diameter clear), that refusal naming `field` (the cages'
// spacing) with its value and the spacing the two make, the bars (`what`) and what a designer
// changes; none where every two keep it.
std::optional<Refusal> CapFaceBarsRefusal(const CString& member, const char* table, const char* field, double value,
                                               const CapFaceBars& bars, const char* what, const CString& change);

// A cap beam stands on its columns, each whole under it: `count` columns, the first's axis `first`
// (its field `firstField`) from the beam's left end, the next ones `spacing` apart, the beam `length`
// long, each column `width` across the bridge (as the elevation shows it). A rebar sheet lays stirrups
// over a column's top `reach` either side of its axis, beyond an edge column's `outerZone` of dense
// stirrups, and an end's outermost stirrup stands `keep` inside the end at least (inside the main
// bars' end legs, CapEndStirrupKeep); a tendon sheet lays none (all 0).
struct CapColumns {
    const char* firstField;
    double first;
    const char* spacingField;
    double spacing;
    const char* lengthField;
    double length;
    const char* widthField;
    double width;
    int count = 2;
    double reach = 0, keep = 0, outerZone = 0;
    // Whether the beam draws with the first column's distance so (its other fields as the row holds
    // them), where the sheet can tell: the value asked for is then one that draws.
    std::function<bool(double)> draws = nullptr;
};
// The one rule of a cap beam's columns, on every cap beam's rebar and tendon sheet, in this order: a
// length not above 0; more than one column at a spacing not above 0, or less than a column's width
// (the columns through each other: the spacing, with the least); a beam too short for its columns at
// that spacing (the spacing, with the most, or for one column the length, with the least); a column
// hanging past an end or its column-top stirrups past the end's keep (the first column's distance,
// with the least or the most it may be: the value that keeps the outer dense zone too where the beam
// has room for it); none where every column and its stirrups stand on the beam. The sheets draw their sections over the columns and between them, and their dense zones
// from the column tops, from these.
std::optional<Refusal> CapColumnsRefusal(const CapColumns& columns);

// A refusal's advice worked out by computing the beam again on its row changed: while one is (a scope
// of this kind lives), the rules the computing meets ask no advice of their own.
class AdviceSearch {
public:
    AdviceSearch();
    ~AdviceSearch();
    AdviceSearch(const AdviceSearch&) = delete;
    AdviceSearch& operator=(const AdviceSearch&) = delete;
    static bool Active();
};

// The single-column cap beam's one column by the same rule: the column `width` along the beam stands
// under the bottom's middle part, B2 left and B3 right of its axis (the end parts B1 and B4 rise),
// and on the rebar sheet its top's stirrups (`reach` from the axis) with the dense `zone` beyond them
// keep `keep` inside each end. A middle part too short for the column names its arm (B2 or B3, with
// the least it may be), a column too wide for both names its width (with the most it may be); the
// value asked for keeps the dense zones too where the beam has room for them.
struct SingleColumnArms {
    const char *b2Field, *b3Field, *widthField;
    double B1, B2, B3, B4, width;
    double reach = 0, keep = 0, zone = 0;
};
std::optional<Refusal> SingleColumnOnBeamRefusal(const SingleColumnArms& arms);

// The refusal said in the one form, naming the beam (its row's Name) and the table: always false.
bool RefuseCapBeam(const CString& beam, const char* table, const Refusal& refusal);
