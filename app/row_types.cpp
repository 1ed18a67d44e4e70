// The registered row types, by the folder that declares them.
#include "app/row_types.h"

#include "boxrebar/box_rebar_table.h"
#include "boxrebar/diaphragm_rebar_drawer.h"
#include "boxrebar/tendon_records.h"
#include "caprebar/cap_beam_rows.h"
#include "caprebar/invt_cap_beam_rows.h"
#include "caprebar/single_column_cap_rows.h"
#include "caprebar/t_cap_beam_rows.h"
#include "draw/group_base_points.h"
#include "layout/bridge_end_rows.h"
#include "layout/site_rows.h"
#include "layout/span_rows.h"
#include "project/general_rows.h"
#include "project/support_stake_rows.h"
#include "route/route_rows.h"
#include "subrebar/member_rebar_rows.h"
#include "subrebar/rebar_layout_rows.h"
#include "substructure/member_rows.h"
#include "superstructure/box_girder_rows.h"
#include "superstructure/dimension_rows.h"
#include "superstructure/slab_rows.h"
#include "superstructure/span_rows.h"
#include "superstructure/tbeam_rows.h"

// A macro, because a template cannot turn its type argument into text. ROW_TYPE(SpanRow) becomes
// rows::Describe<SpanRow>("SpanRow"), so the type and the name recorded for it come from one
// spelling and cannot drift apart when a row type is renamed. The argument has to be the bare type
// name, since whatever is written there becomes the recorded name.
#define ROW_TYPE(Row) rows::Describe<Row>(#Row)

// Callers share one list, built on the first call. Keeping it inside the function means that code
// running during static initialisation in another source file can also ask for it and find it
// complete.
const std::vector<rows::RowTypeInfo>& RegisteredRowTypes() {
    // The list is kept by hand. A row type left out still compiles and is merely absent from the
    // result, and one entered twice appears twice, as nothing here looks for duplicates. The
    // folder headings are for the reader only: an entry is made from the type and its name, so
    // moving a line to another group changes nothing but its position in the vector.
    static const std::vector<rows::RowTypeInfo> types = {
        // project/
        ROW_TYPE(GeneralInfoRow), ROW_TYPE(DrawingLayoutRow), ROW_TYPE(SubstructureRow), ROW_TYPE(SuperstructureSectionRow),
        // route/
        ROW_TYPE(RouteElement), ROW_TYPE(TurnPointRow), ROW_TYPE(SubgradeRow), ROW_TYPE(GroundPointRow),
        ROW_TYPE(CrossfallSectionRow), ROW_TYPE(GroupBasePointRow),
        // substructure/
        ROW_TYPE(PierCap1Row), ROW_TYPE(PierCap2Row), ROW_TYPE(PierCap3Row), ROW_TYPE(AbutmentCapRow),
        ROW_TYPE(CircularColumnBodyRow), ROW_TYPE(RectColumnBodyRow), ROW_TYPE(PointedSolidBodyRow),
        ROW_TYPE(RoundEndSolidBodyRow), ROW_TYPE(RectSolidBodyRow), ROW_TYPE(PolygonThinWallBodyRow),
        ROW_TYPE(RibAbutmentBodyRow), ROW_TYPE(PileCap1Row), ROW_TYPE(PileCap2Row), ROW_TYPE(PileHatRow),
        ROW_TYPE(TieBeamRow), ROW_TYPE(SingleRowPileRow), ROW_TYPE(GravityUAbutmentCapRow),
        ROW_TYPE(UAbutmentBodyRow), ROW_TYPE(UAbutmentSteppedFootingRow), ROW_TYPE(UAbutmentToeSlabFootingRow),
        ROW_TYPE(MultiRowPileRow), ROW_TYPE(SteppedFootingRow), ROW_TYPE(TrapezoidFootingRow),
        // superstructure/
        ROW_TYPE(SpanRow), ROW_TYPE(TBeamLayoutRow), ROW_TYPE(SlabLayoutRow), ROW_TYPE(MiddleBeamRow),
        ROW_TYPE(EdgeBeamRow), ROW_TYPE(MiddleSlabRow), ROW_TYPE(EdgeSlabRow), ROW_TYPE(SimpleUniformBoxRow),
        ROW_TYPE(SimpleVariableBoxRow), ROW_TYPE(ContinuousUniformBoxRow), ROW_TYPE(ContinuousVariableBoxRow),
        ROW_TYPE(SingleCellSectionRow), ROW_TYPE(MultiCellSectionRow), ROW_TYPE(MultiBoxSectionRow),
        // layout/
        ROW_TYPE(SpanDivisionRow), ROW_TYPE(ExpansionJointRow), ROW_TYPE(BoreholeRow), ROW_TYPE(StratumRow),
        ROW_TYPE(HydrologyRow), ROW_TYPE(CrossingRoadRow), ROW_TYPE(ConeSlopeRow), ROW_TYPE(ApproachSlabRecord),
        ROW_TYPE(PavementRow), ROW_TYPE(GuardRailRow),
        // boxrebar/
        ROW_TYPE(BoxRebarTable), ROW_TYPE(TendonLayoutRow), ROW_TYPE(TendonBasicRow), ROW_TYPE(TendonPhysicsRow),
        ROW_TYPE(TendonVerticalBendRow), ROW_TYPE(TendonHorizontalBendRow), ROW_TYPE(DiaphragmRebarRow),
        // subrebar/
        ROW_TYPE(PileRebarRecord), ROW_TYPE(CircularColumnRebarRecord),
        ROW_TYPE(RectColumnRebarRecord), ROW_TYPE(SolidPierRebarRecord), ROW_TYPE(RibPlateRebarRecord),
        ROW_TYPE(TieBeamRebarRecord), ROW_TYPE(EarWallRebarRecord), ROW_TYPE(BackWallRebarRecord), ROW_TYPE(ApproachSlabRebarRecord),
        ROW_TYPE(PileCapRebarRecord),
        ROW_TYPE(SteppedFootingRebarRecord),
        // caprebar/
        ROW_TYPE(CapBeamRebarRecord),
        ROW_TYPE(DoubleColumnCapBeamRecord),
        ROW_TYPE(InvertedTCapBeamRebarRecord),
        ROW_TYPE(SingleColumnCapBeamRecord),
    };
    // Returned by reference to a const static, so a caller may keep the reference, or pointers to
    // the elements, for as long as the program runs normally, and cannot alter the list for
    // others.
    return types;
}
