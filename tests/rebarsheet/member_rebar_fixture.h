// What the tests of the one-member rebar drawings start from: the substructure tests' drawing on
// the demo project, the subrebar state as the program starts, a placer of details that refuses one
// bar number (0: none), and a reading of the sheet's groups, tags, rotated dimensions and block texts.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "draw/graph_tags.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/sheet_blocks.h"
#include "platform/db/dimension.h"
#include "platform/db/mtext.h"
#include "platform/db/object.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "rebar/bar_sheet.h"
#include "rebar/detail_placement.h"
#include "rebarsheet/subrebar_state.h"
#include "tests/common/opened_object.h"
#include "tests/common/sheet_tags.h"
#include "tests/substructure/substructure_fixture.h"

inline int g_refusedBar = 0;
inline bool PlaceAllBarsButRefused(const RebarBar& bar, PlacedDetail& detail) {
    if (bar.number == std::to_string(g_refusedBar)) return false;
    return PlaceBarDetail(bar, g_DrawingParameters, detail);
}
// The rotated dimensions of a group: rotation, oblique angle and text.
struct RotatedDimension {
    double rotation, oblique;
    std::string text;
};
inline std::vector<RotatedDimension> RotatedDimensions(const char* group) {
    std::vector<RotatedDimension> out;
    for (AcDbObjectId id : GroupEntityIds(group))
        if (OpenedObject<AcDbRotatedDimension> d(id, AcDb::kForRead); d)
            out.push_back({d->rotation(), d->oblique(), d->dimensionText()});
    return out;
}
// The lengths ("%g") of the horizontal dimensions whose line stands at y, left to right.
inline std::vector<std::string> HorizontalChainAt(const std::vector<Seen>& seen, double y) {
    std::vector<std::pair<double, std::string>> links;
    for (const Seen& s : seen) {
        if (s.kind != "dimension" || std::fabs(s.points[2].y - y) > 1e-9 || s.points[0].x == s.points[1].x) continue;
        char length[32];
        std::snprintf(length, sizeof length, "%g", std::fabs(s.points[1].x - s.points[0].x));
        links.push_back({std::min(s.points[0].x, s.points[1].x), length});
    }
    std::stable_sort(links.begin(), links.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (const auto& l : links) out.push_back(l.second);
    return out;
}
// The frame drawn as one block reference in the group "Breadth".
inline bool Framed() {
    AcDbObjectId id;
    return !IsNamedGroupEmpty("Breadth") && FindSheetReference("Breadth", &id) == 1;
}

class MemberRebarTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        ResetSubrebarState();
        g_refusedBar = 0;
        OpenDemo();
        SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "下构一般构造图");
    }
    static bool Has(const char* group) {
        const std::vector<std::string> names = GroupNames();
        return std::find(names.begin(), names.end(), group) != names.end();
    }
    // The texts of a view once the sheet has made it a block, all in one.
    std::string BlockText(const char* block) {
        std::string texts;
        for (const std::string& t : BlockTexts(block)) texts += t + "\n";
        return texts;
    }
};
