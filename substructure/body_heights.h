// The height of every column, rib or shaft of a support's body, worked out in one place for every
// drawing and sheet that shows it: the layout, the pier and abutment drawings, the column, solid-body
// and rib rebar sheets. A column's is the pier height at that column (the deck's design elevation at
// the support less DeckToCapTop, the cap's crossfall to the column, down to BelowGroundDepth under
// the ground) less the cap's depth; a shaft's the same at the cap's centre; a rib's the rib row's H,
// its height at the abutment's centre, stepped by the crossfall. None of it is read from the height
// the layout and the pier drawings write back into the body's table, so every sheet shows the same
// figures whatever was drawn before.
#pragma once
#include <optional>
#include <vector>
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"

struct BodyHeights {
    CString bodyType;             // the support's BodyType, "圆形截面柱式墩身"
    std::vector<double> members;  // each column, rib or the shaft, from the left of the elevation (cm, to
                                  // the thousandth as a table keeps it)
    double gradient = 0;          // the cap's crossfall (%): members differ only where it is not 0
};

// The support's placement, cap and body read as its drawings read them, writing nothing; none after
// the reading has said why it cannot be (a data error told as the pier drawing tells it). A body of
// no member of a height (a U abutment, a type no drawer knows) gives no member.
std::optional<BodyHeights> ComputeBodyHeights(CDaoDatabase* db, int pier);

// Member i of `count` as the sheets name it, from the left: a column ("立柱", "左柱", "右柱", "中柱",
// "左起第3柱") or a rib ("左起第1块肋板").
CString BodyMemberName(const CString& bodyType, int i, int count);
// "左柱957.377，右柱981.377", each member by its name.
CString BodyHeightsText(const BodyHeights& heights);
