// What the bodies of one shaft share — the pointed, round-ended and rectangular solid bodies and
// the polygonal thin wall: the shaft's height is the pier height less the cap's depth, written back
// to the body's table; one control point, the shaft's top at the pier axis, marked in the general
// elevation; the cap above as the rectangular family takes it comes from the cap's own values
// (caps/cap_values.h).
#pragma once
#include <type_traits>
#include "platform/ge/point.h"
#include "project/read_report.h"
#include "substructure/bodies/body_values.h"
#include "substructure/caps/cap_values.h"
#include "substructure/component_drawer.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"

// The shaft's whole height at the design point, as the side views draw it: the design cap top over
// the ground, less the cap's depth, down to BelowGroundDepth (cm).
double ShaftSideHeight(const PierPlacement& placement, double capDepth);

// "没有%d号墩台身数据！", captioned "数据错误".
void ShowMissingBodyRow(int pier);

class CShaftBodyDrawer : public CPierBodyDrawer {
public:
    using CPierBodyDrawer::CPierBodyDrawer;

    // One control point, the shaft's top; the bottom Height below it.
    void ComputeLowerInterface() override;
    // The shaft's values: every kind is its own record (bodies/body_values.h).
    virtual ShaftValues& Shaft() = 0;
    // The shaft's one height.
    std::vector<double> MemberHeights() const override { return {Shaft().Height}; }
    const ShaftValues& Shaft() const { return const_cast<CShaftBodyDrawer*>(this)->Shaft(); }

    double CapDepth = 0;  // Dc, of the cap above

protected:
    // What a shaft's row must hold beside its height; a body that checks nothing passes none.
    struct ShaftChecks {
        double slope;        // the side slope: not negative
        bool sizesPositive;  // every size of the section above 0
    };
    // The height the placement leaves under the cap (PierHeight - Dc), checked after the row's own
    // values, in the order slope, sizes, height, each refused with its message ("%d号墩台身…",
    // captioned "数据错误"); a height that makes a shaft is written back and gives 1. A refused body
    // leaves its table as it was.
    int TakeHeightUnderCap(CDaoDatabase* db, const char* table, const char* heightColumn, double stored,
                           const ShaftChecks* checks);
    // The steps a solid shaft's kind shares: its row of Row::kTable read into it by its layout, then
    // its slope and its sizes (sizesPositive) checked and its height taken under the cap, as
    // TakeHeightUnderCap does; 0 after "没有%d号墩台身数据！" when the pier has no row.
    template <class Row, class Layout, class Shaft>
    int ReadSolidShaft(CDaoDatabase* db, const Layout& layout, Shaft& shaft,
                       std::type_identity_t<bool (*)(const Shaft&)> sizesPositive) {
        Row row;
        if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(Row::kTable, PierNumber)); !read) {
            if (!SaidBadValue(read)) ShowMissingBodyRow(PierNumber);
            return 0;
        }
        values::FromRow(row, layout, shaft);
        const ShaftChecks checks{shaft.Slope, sizesPositive(shaft)};
        return TakeHeightUnderCap(db, Row::kTable, "H", row.H, &checks);
    }
    // The elevation mark of the shaft's top at E (ComputeLowerInterface first).
    void DrawTopMark(AcGePoint3d E, const char* group);
};
