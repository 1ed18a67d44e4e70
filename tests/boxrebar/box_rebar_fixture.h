// What the box-girder rebar tests start from: the superstructure tests' drawing with the layers the
// box views draw on (结构, 虚线, 点划线, 附注) and the remarks style, and projects of one test
// girder built from a small description: its spans, their kind and positions, one section for every
// span and the piers at both ends, on a route from stake 0 heading along the plan's x axis.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "rebar/bar.h"
#include "tests/superstructure/superstructure_fixture.h"

// One girder of consecutive spans starting at span 1 (abutment 0 at StartStake).
struct TestGirder {
    std::string structureType = "连续等截面箱梁桥";
    std::vector<std::string> positions = {"左边跨", "中跨", "右边跨"};  // continuous kinds only
    std::vector<double> spanLengths = {30, 30, 30};                   // m
    std::vector<double> boxLengths = {2996, 3000, 2996};              // cm
    double startStake = 100;
    std::vector<double> pierAngles;  // one per pier 0 .. n; empty: 90 everywhere
    // The route: straight along the plan's x axis, or with a radius (m) one circular curve from
    // stake 0 turning that way ("左偏" or "右偏").
    double radius = 0;
    std::string turn = "右偏";
    std::string transectType = "单箱单室";
    int boxNumber = 1;
    // The girder: depth (mid-span and ends equal unless set), end stretches, diaphragms, web change
    // and the slab thickening a, b (top) and c, d (bottom).
    double height = 180, endHeight = 0, centerHeight = 0;
    double endLine = 500, centerLine = 800;
    double diaphragm = 50, distToBearing = 50, webChange = 300;
    double a = 60, b = 20, c = 30, d = 15;
    // The sections, [0] mid-span and [1] support (cm, slopes per cent).
    double topWidth = 1200, bottomWidth = 600, suspend1 = 250, suspend2 = 50;
    double topPly[2] = {25, 45}, bottomPly[2] = {22, 37}, webPly[2] = {45, 70}, centerWebPly[2] = {30, 50};
    double h1 = 20, h2 = 35, h3 = 55, h4 = 25;
    double bottomSpace = 300, connect1 = 60, connect2 = 40;
    double topLeftSlope = 2, topRightSlope = -2, bottomSlope = 0;
    double chamfers[4] = {60, 20, 30, 15};
    std::string generalSide = "全桥";
};

// The girder's key in the rebar table: "(1,n)箱梁".
std::string TestGirderKey(const TestGirder& g);
// The girder's rows, with [一般信息表] and an alignment of 1000 m from stake 0 at the plan's origin,
// heading along x.
std::string TestGirderRows(const TestGirder& g);
// The girder's row of the rebar table, keyed "(first,last)箱梁", with the slab spacings, covers and
// groove set and every other column as the demo girder has them; key and combination as given.
std::string TestRebarRow(const std::string& key, int comboCount, const std::string& comboInfo,
                         double grooveWidth = 8, double topCover = 4.5);

// The top slab's bar types and diameters as the demo girder has them (every bar ribbed, upper main
// and transverse bars 16, every other 12), the lower covers 4.5: an UPDATE of the rebar row.
extern const char* const kTopSlabBarColumns;

// The webs' bar families as the demo girder has them (side bars 12 at 15, stirrups 12 at 10, 10 and 20
// with 10, 8 and 8 in the end zones, three skeletons, side cover 4.5, diagonals 20 at 20, three at
// each end, right-angle bars over the supports) with ribbed main bars of 16 at the top and the
// bottom and the bent bars given: an UPDATE of the rebar row.
std::string WebBarColumns(int bentCount, const std::string& bentInfo);

// A section record of the type (every section the same): 1200 wide and 180 deep, crowned at 2 %,
// cantilevers 250 + 50 over one 600 box (over boxes of 200 with gaps of 150, as long as the webs
// stand vertical), webs 45,
// centre webs 30, slabs 25 and 22, cell chamfers 60 x 20 at the top and 30 x 15 at the bottom.
BoxSectionRecord TestSectionRecord(const char* type, int boxes, double bottomLeft = 0, double bottomRight = 0);

// Whether p stands strictly inside the closed outline (a section's, from the views).
bool InsideOutline(const BoxPointList& outline, AcGePoint3d p);

// The cut length of the bar as its detail shows it: the length along its reference polyline A (the
// shape the detail is traced from), its hooks' allowances, less the deduction of every bend; none
// when the bar has no reference.
std::optional<double> DetailCutLength(const RebarBar& bar);

class BoxRebarTest : public SuperstructureTest {
protected:
    void SetUp() override;
    // Every layer and text style of the program's tables, the notes in 中文_6号 and the remarks in
    // 中文_5号, as a sheet drawn by the program has them.
    void UseSheetLayersAndStyles();
    // The girder's project opened as the program's project.
    void OpenGirder(const TestGirder& g, const std::string& extraRows = "");
    // The message boxes' texts shown since the last call.
    std::vector<std::string> TakeMessages();
    // The polylines of a group, in drawing order, with their vertices, bulges and layers.
    using Drawn = DrawnPolyline;
    std::vector<std::string> GroupTexts(const char* group) const;
    // The group's polylines but its title's underlines (layer 标题): the view itself.
    std::vector<DrawnPolyline> ViewPolylines(const char* group) const;
    std::string CurrentLayer() const;

private:
    std::size_t messagesSeen_ = 0;
};
