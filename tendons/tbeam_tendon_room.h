// A T-beam type's tendons stand in its beam's concrete (tendons/duct_room.h): each duct, of the
// table's duct diameter, inside the beam's section from its anchor to mid-span (its height from its
// half profile, its lateral place from its plan geometry, the section's web and bulb changing along
// the change of section as the elevation draws them), at the beam-end section as the layout sheet
// draws it there (the anchor's height, the lateral place at the beam end), and no anchor beyond the
// beam end. Both T-beam tendon sheets (YYLHT, YYLDWJ) refuse a type whose tendons break it before
// anything is drawn, naming the tendon table's row and column by its meaning, its value, where the
// duct leaves the beam and the value that puts it back.
#pragma once
#include <optional>
#include <vector>

#include "draw/refusal.h"
#include "platform/mfc/cstring.h"
#include "superstructure/tbeam_dimensions.h"
#include "tendons/tbeam_tendon_data.h"

// What the rule reads: the type's beam (its dimension row, an edge beam's table or a middle
// beam's), the tendon rows the sheet draws and whether it draws their whole stretch to mid-span (the
// layout sheet, which draws no tendon whose bend ends past mid-span).
struct TBeamTendonRoomFacts {
    bool edge = false;
    TBeamDimensions beam;
    std::vector<TBeamTendonRow> rows;
    bool wholeStretch = true;
};

// A value the refusal asks a designer to write: the row of the tendon table (its place, from 1), the
// column (0 based) and the value.
struct TBeamTendonRowChange {
    int row = 0;
    int column = 0;
    double value = 0;
};

// The refusal in the one form ("数据错误：T20中梁：[T20中梁钢束信息表]的第2行（N2）的跨中横向位置为
// 30，…伸出马蹄侧面…，不能用于绘图。请将第2行的跨中横向位置改为…。") for the first row whose duct
// leaves the beam, with the change of every row that does, each the nearest value that puts the
// ducts laid to it back.
struct TBeamTendonRefusal : Refusal {
    std::vector<TBeamTendonRowChange> changes;
};

// None where every duct stands.
std::optional<TBeamTendonRefusal> TBeamTendonRoomRefusal(const TBeamTendonRoomFacts& facts);
