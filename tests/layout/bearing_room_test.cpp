// The room a layout cross-section leaves each girder over its support's cap, as the section draws
// it: every support's section of the demo bridge, on the demo's data and on variants of abutment 0's
// cap and of the deck's crossfall. Where every girder has the room its bearing needs nothing is said;
// where one has not, the terminal gives the figures drawn, the girder and its side, and the row's
// values that mend it; the sheet notes it under no section, as the terminal says every support.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "layout/bearing_room.h"
#include "layout/cross_section.h"
#include "layout/section_parts.h"
#include "layout/span_rows.h"
#include "layout/support_room.h"
#include "platform/text/encoding.h"
#include "project/drawing_parameters.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

constexpr double kM = 2;  // the sections drawn twice the elevation's size

class BearingRoomTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        for (const char* layer : {"桥梁", "注释", "标注", "标题", "结构"}) CreateLayer(layer, "Continuous", 2);
        g_DrawingParameters.NoteTextStyle = "注释文字";
        WriteRegistryString("Current Drawing", "DrawingType", "桥型布置图");
    }
    // Draws the whole deck's section of the span over the support as the automatic run does, titled.
    void DrawSection(double stake, int span, int pier, const char* direction) {
        GeneralInfoRow info;
        ASSERT_TRUE(ReadFirstRow(project(), info));
        const CutSupport cut{pier, 90 * 0.017453292519944444};
        std::vector<HalfCall> calls;
        ASSERT_TRUE(SectionHalfCalls(info, cut, "全桥", &calls));
        EraseNamedGroup(SectionGroupName(span, SectionDirectionCode(direction)));
        DrawSectionHalves(project(), calls, info, cut, AcGePoint3d(0, 10000, 0), stake, span, pier, kBothStructures,
                          direction, kM, g_DrawingParameters, DrawAutoSectionParts, "Ⅰ—Ⅰ");
    }
};

// A girder as drawn: its foot's middle and its lowest point.
struct DrawnBeam {
    double x, y;
};

// The girders of a T-beam section: its closed outlines of nine or more vertices (a cross-beam's
// outline between two girders has fewer).
std::vector<DrawnBeam> DrawnBeams(const std::vector<Seen>& lines) {
    std::vector<DrawnBeam> beams;
    for (const Seen& s : lines) {
        if (!s.closed || s.points.size() < 9) continue;
        double low = 1e300;
        for (const AcGePoint3d& p : s.points) low = std::min(low, p.y);
        double sum = 0;
        int n = 0;
        for (const AcGePoint3d& p : s.points)
            if (std::fabs(p.y - low) < 1e-6) sum += p.x, ++n;
        beams.push_back({sum / n, low});
    }
    std::sort(beams.begin(), beams.end(), [](const DrawnBeam& a, const DrawnBeam& b) { return a.x < b.x; });
    return beams;
}

// The edge of the pier's drawing at x nearest to y, from 60 cm under it to 15 cm over it: the cap's
// top under a girder's foot at y, whether the foot stands over it or sinks into it (the abutment's
// back wall stands higher behind the girders).
double DrawnCapTop(const std::vector<Seen>& pier, double x, double y) {
    double top = -1e300;
    for (const Seen& s : pier) {
        std::vector<AcGePoint3d> pts = s.points;
        if (s.closed && !pts.empty()) pts.push_back(pts.front());
        for (size_t i = 1; i < pts.size(); ++i) {
            const AcGePoint3d a = pts[i - 1], b = pts[i];
            if (a.x == b.x || x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
            const double at = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
            if (at >= y - 60 * kM && at <= y + 15 * kM && std::fabs(at - y) < std::fabs(top - y)) top = at;
        }
    }
    return top;
}

std::string OneDecimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::round(v * 10) / 10 + 0.0);
    std::string s = text;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s == "-0" ? "0" : s;
}

TEST_F(BearingRoomTest, EverySupportsSectionSaysAGirderShortOfRoomWithTheFiguresDrawn) {
    const struct Variant {
        const char* what;
        const char* rows;   // SQL over the demo's rows
        const char* mend;   // what the word on abutment 0 asks, when it has one
        const char* mended; // the row changed as it asks
    } variants[] = {
        {"the demo", "", nullptr, nullptr},
        {"abutment 0's level cap 10 cm under the crown beam of a crowned deck (DeckToCapTop 170)",
         "UPDATE [下构布置信息表] SET DeckToCapTop = 170 WHERE PierAbutNum = 0;",
         "DeckToCapTop由170加大到179.6（帽顶降低9.6cm）",
         "UPDATE [下构布置信息表] SET DeckToCapTop = 179.6 WHERE PierAbutNum = 0;"},
        {"abutment 0's cap 30 cm under the crown beam (DeckToCapTop 190)",
         "UPDATE [下构布置信息表] SET DeckToCapTop = 190 WHERE PierAbutNum = 0;", nullptr, nullptr},
        {"abutment 0's cap sloped 2 % under a crowned deck",
         "UPDATE [下构布置信息表] SET DeckToCapTop = 170, PierAbutGradient = 2 WHERE PierAbutNum = 0;",
         "PierAbutGradient由2改为0（双向横坡下帽顶水平），DeckToCapTop由170加大到179.6（帽顶降低9.6cm）",
         "UPDATE [下构布置信息表] SET DeckToCapTop = 179.6, PierAbutGradient = 0 WHERE PierAbutNum = 0;"},
        {"abutment 0's cap sloped -2 % under a crowned deck",
         "UPDATE [下构布置信息表] SET PierAbutGradient = -2 WHERE PierAbutNum = 0;",
         "PierAbutGradient由-2改为0（双向横坡下帽顶水平）",
         "UPDATE [下构布置信息表] SET PierAbutGradient = 0 WHERE PierAbutNum = 0;"},
        {"a deck falling one way 3 % over the level caps",
         "DELETE FROM [桥面横坡资料表];\nINSERT INTO [桥面横坡资料表] VALUES (12380, 12560, -3.0, -3.0);",
         "PierAbutGradient由0改为-3（帽顶顺桥面单向横坡）",
         "UPDATE [下构布置信息表] SET PierAbutGradient = -3 WHERE PierAbutNum = 0;"},
        {"a deck rising one way 3 % over the level caps",
         "DELETE FROM [桥面横坡资料表];\nINSERT INTO [桥面横坡资料表] VALUES (12380, 12560, 3.0, 3.0);",
         "PierAbutGradient由0改为3（帽顶顺桥面单向横坡）",
         "UPDATE [下构布置信息表] SET PierAbutGradient = 3 WHERE PierAbutNum = 0;"},
    };
    // Each support's section, the way the run looks at it: abutment 0 back at span 1, every other
    // support from the span before it (T-beams on spans 1 and 2, the box on 3 to 5).
    const struct Section {
        double stake;
        int span, pier;
        const char* direction;
        const char* member;
    } sections[] = {
        {12400, 1, 0, "向左", "0号桥台"}, {12420, 1, 1, "向右", "1号桥墩"}, {12440, 2, 2, "向右", "2号桥墩"},
        {12470, 3, 3, "向右", "3号桥墩"}, {12500, 4, 4, "向右", "4号桥墩"}, {12530, 5, 5, "向右", "5号桥台"},
    };
    for (const Variant& v : variants) {
        for (const Section& s : sections) {
            SCOPED_TRACE(std::string(v.what) + ", " + s.member);
            OpenProjectOf(layouttest::DemoRows() + v.rows + "\n");
            ClearTranscript();
            DrawSection(s.stake, s.span, s.pier, s.direction);
            const int R = SectionDirectionCode(s.direction);
            char name[64];
            std::snprintf(name, sizeof name, "TBeam_%d_%d_S_%d_Z", s.span, R, s.pier);
            const std::vector<DrawnBeam> beams = DrawnBeams(Group(name, "polyline"));
            std::snprintf(name, sizeof name, "PA_%d_%d_%d_S", s.pier, s.span, R);
            const std::vector<Seen> pier = Group(name, "polyline");
            const CString section = SectionGroupName(s.span, R);
            const std::vector<std::string> note = GroupTexts(section);
            const std::string said = Transcript();

            // The room each girder is drawn with, and which are short of it.
            const double axis = beams.empty() ? 0 : (beams.front().x + beams.back().x) / 2;
            std::vector<std::string> shortBeams;
            for (size_t i = 0; i < beams.size(); ++i) {
                const double room = (beams[i].y - DrawnCapTop(pier, beams[i].x, beams[i].y)) / kM;
                if (std::round(room * 10) / 10 >= kLeastBearingRoom) continue;
                const double offset = (beams[i].x - axis) / kM;
                char beam[128];
                if (std::fabs(offset) < 0.5)
                    std::snprintf(beam, sizeof beam, "左起第%zu片梁（中线处）", i + 1);
                else
                    std::snprintf(beam, sizeof beam, "左起第%zu片梁（中线%s侧%.0fcm）", i + 1, offset < 0 ? "左" : "右",
                                  std::fabs(offset));
                shortBeams.push_back(std::string(beam) + "只有" + OneDecimal(room) + "cm");
            }
            // No section notes a support on the sheet, short or not.
            for (const std::string& text : note) EXPECT_EQ(std::string::npos, text.find("注：")) << text;
            if (shortBeams.empty()) {
                EXPECT_EQ(std::string::npos, said.find("支座及垫石")) << said;
                continue;
            }
            EXPECT_NE(std::string::npos, said.find(std::string("横断面Ⅰ—Ⅰ：") + s.member + "上的梁底距")) << said;
            for (const std::string& beam : shortBeams) EXPECT_NE(std::string::npos, said.find(beam)) << said;
            if (s.pier == 0 && v.mend) {
                EXPECT_NE(std::string::npos, said.find(std::string("请将[下构布置信息表]中0号桥台的") + v.mend + "。"))
                    << said;
                // Done as it asks, every girder has its room.
                OpenProjectOf(layouttest::DemoRows() + v.rows + "\n" + v.mended + "\n");
                ClearTranscript();
                DrawSection(s.stake, s.span, s.pier, s.direction);
                EXPECT_EQ(std::string::npos, Transcript().find("支座及垫石")) << Transcript();
            }
        }
    }
}

// Every girder kind is measured to what its bearing stands on: the T-beams of pier 2 to the depth
// pedestal under them, the box to its cap under both its webs; the two halves of a deck built from
// one project get one mend that suits both. Each mend, done, leaves nothing to say.
TEST_F(BearingRoomTest, PedestalsBoxesAndBothHalvesGetOneWordThatMendsThem) {
    const char* const split = "UPDATE [一般信息表] SET TransectType = '分离式(左右半桥相同)';\n";
    const struct Case {
        const char* what;
        std::string rows;
        double stake;
        int span, pier;
        std::vector<std::string> said;  // every piece the terminal must show
        std::string mended;             // the rows as the word asks
    } cases[] = {
        {"pier 2's T-beams 5 cm over their pedestals (DeckToCapTop 195)",
         "UPDATE [下构布置信息表] SET DeckToCapTop = 195 WHERE PierAbutNum = 2;", 12440, 2, 2,
         {"2号桥墩上的梁底距垫石顶不足支座所需的10cm", "左起第1片梁（中线左侧480cm）只有5cm",
          "左起第5片梁（中线右侧480cm）只有5cm", "中2号桥墩的DeckToCapTop由195加大到200（帽顶降低5cm）。"},
         "UPDATE [下构布置信息表] SET DeckToCapTop = 200 WHERE PierAbutNum = 2;"},
        {"pier 2's pedestals 5 cm into the T-beams (DeckToCapTop 185)",
         "UPDATE [下构布置信息表] SET DeckToCapTop = 185 WHERE PierAbutNum = 2;", 12440, 2, 2,
         {"左起第3片梁（中线处）只有-5cm", "DeckToCapTop由185加大到200（帽顶降低15cm）"},
         "UPDATE [下构布置信息表] SET DeckToCapTop = 200 WHERE PierAbutNum = 2;"},
        {"abutment 5's box 5 cm into its cap (DeckToCapTop 185)",
         "UPDATE [下构布置信息表] SET DeckToCapTop = 185 WHERE PierAbutNum = 5;", 12530, 5, 5,
         {"5号桥台上的梁底距台帽顶不足支座及垫石所需的10cm", "左起第1个箱梁（中线处）只有-5cm",
          "DeckToCapTop由185加大到200（帽顶降低15cm）"},
         "UPDATE [下构布置信息表] SET DeckToCapTop = 200 WHERE PierAbutNum = 5;"},
        {"abutment 5's cap sloped 3 % under the box's level bottom (DeckToCapTop 195)",
         "UPDATE [下构布置信息表] SET DeckToCapTop = 195, PierAbutGradient = 3 WHERE PierAbutNum = 5;", 12530, 5, 5,
         {"左起第1个箱梁（中线处）只有-4cm",
          "PierAbutGradient由3改为0（双向横坡下帽顶水平），DeckToCapTop由195加大到200（帽顶降低5cm）"},
         "UPDATE [下构布置信息表] SET DeckToCapTop = 200, PierAbutGradient = 0 WHERE PierAbutNum = 5;"},
        // Each half falls 2 % outward: sloping the one cap row either way sinks the other half's
        // edge beam 9.2 cm into it; lowering the level cap mends both.
        {"a split deck on one row, abutment 0 at DeckToCapTop 170",
         std::string(split) + "UPDATE [下构布置信息表] SET DeckToCapTop = 170 WHERE PierAbutNum = 0;", 12400, 1, 0,
         {"左半桥0号桥台上的梁底距台帽顶", "右半桥0号桥台上的梁底距台帽顶", "左起第1片梁（中线左侧480cm）只有0.4cm",
          "左起第5片梁（中线右侧480cm）只有0.4cm", "中0号桥台的DeckToCapTop由170加大到179.6（帽顶降低9.6cm）。"},
         std::string(split) + "UPDATE [下构布置信息表] SET DeckToCapTop = 179.6 WHERE PierAbutNum = 0;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const char* direction = c.pier == 0 ? "向左" : "向右";
        OpenProjectOf(layouttest::DemoRows() + c.rows + "\n");
        ClearTranscript();
        DrawSection(c.stake, c.span, c.pier, direction);
        const std::string said = Transcript();
        for (const std::string& piece : c.said) EXPECT_NE(std::string::npos, said.find(piece)) << piece << said;
        EXPECT_EQ(std::string::npos, said.find("PierAbutGradient由0")) << "no half's slope for a row both share";
        OpenProjectOf(layouttest::DemoRows() + c.mended + "\n");
        ClearTranscript();
        DrawSection(c.stake, c.span, c.pier, direction);
        EXPECT_EQ(std::string::npos, Transcript().find("支座")) << Transcript();
    }
}

// The hollow slabs of the slab project, for a bridge of slabs, T-beams and boxes.
std::string SlabSizeRows() {
    std::ifstream in(std::string(TRAVENNA_SOURCE_DIR) + "/examples/slab-project.sql", std::ios::binary);
    std::string line, rows;
    bool taking = false;
    while (std::getline(in, line)) {
        line = text::fromUtf8(line);
        if (line.rfind("INSERT INTO [中板尺寸信息表]", 0) == 0 || line.rfind("INSERT INTO [边板尺寸信息表]", 0) == 0)
            taking = true;
        if (taking) rows += line + "\n";
        if (taking && !line.empty() && line.back() == ';') taking = false;
    }
    return rows;
}

// A girder's bearings as a section draws them: under a T-beam's or a slab's middle, under both ends of
// a box's underside; x and the underside's y there.
struct DrawnBearing {
    double x, y;
};

std::vector<DrawnBearing> DrawnBearings(const std::vector<Seen>& outlines, bool box) {
    std::vector<DrawnBearing> bearings;
    for (const Seen& s : outlines) {
        if (!s.closed || s.points.size() < 4) continue;
        double low = 1e300, high = -1e300;
        for (const AcGePoint3d& p : s.points) low = std::min(low, p.y), high = std::max(high, p.y);
        if (!box) {
            double left = 1e300, right = -1e300;
            for (const AcGePoint3d& p : s.points)
                if (std::fabs(p.y - low) < 1e-6) left = std::min(left, p.x), right = std::max(right, p.x);
            bearings.push_back({(left + right) / 2, low});
            continue;
        }
        // The underside: the nearly level edges in the lowest quarter; its two ends.
        const DrawnBearing none{0, 0};
        DrawnBearing left{1e300, 0}, right{-1e300, 0};
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            const AcGePoint3d a = s.points[i], b = s.points[(i + 1) % s.points.size()];
            if (std::fabs(b.y - a.y) > 0.2 * std::fabs(b.x - a.x) || std::max(a.y, b.y) > low + 0.25 * (high - low))
                continue;
            for (const AcGePoint3d& p : {a, b}) {
                if (p.x < left.x) left = {p.x, p.y};
                if (p.x > right.x) right = {p.x, p.y};
            }
        }
        if (left.x < 1e299) bearings.push_back(left), bearings.push_back(right);
        (void)none;
    }
    return bearings;
}


// The room at every support is measured where the support stands, whether the layout draws a section
// there or not: for each support of the demo (T-beams, the box, the pedestals of pier 2), of a bridge
// of hollow slabs, T-beams and boxes (pedestals under the slabs at pier 1) and of a deck falling one
// way, its cap is set just short of the room and just enough. The elevation's word (every support,
// SayEverySupportRoom) comes exactly where a section cut at the support's own stake draws a girder
// short, with that figure; its advice, done, leaves nothing to say.
TEST_F(BearingRoomTest, EverySupportIsMeasuredAtItsOwnStakeWithOrWithoutASection) {
    const struct Bridge {
        const char* what;
        std::string rows;
    } bridges[] = {
        {"the demo (crowned to K12+420, one way -3 % from K12+480)", ""},
        {"hollow slabs in span 1, T-beams in span 2, the box in spans 3 to 5",
         "UPDATE [上构布置明细表] SET StructureType = '装配式简支空心板桥' WHERE SpanNumber = 1;\n"
         "DELETE FROM [空心板布置信息表];\nINSERT INTO [空心板布置信息表] VALUES (1, 12, 100.0, 2.0, '中板16', '边板16');\n" +
             SlabSizeRows()},
        {"a deck falling one way 3 %",
         "DELETE FROM [桥面横坡资料表];\nINSERT INTO [桥面横坡资料表] VALUES (12380, 12560, -3.0, -3.0);\n"},
    };
    const double stakes[] = {12400, 12420, 12440, 12470, 12500, 12530};
    const auto memberOf = [](int k) { return std::to_string(k) + (k == 0 || k == 5 ? "号桥台" : "号桥墩"); };
    // The least room a section cut at the support's stake draws under the girders of the spans on it:
    // from each bearing down to the top of the pedestal drawn under it, or else to the cap's top, which
    // lies DeckToCapTop under the pavement's crown as drawn and slopes PierAbutGradient.
    const auto drawnLeastRoom = [&](int k) {
        std::vector<SubstructureRow> supports;
        EXPECT_TRUE(ReadSupportsOnce(project(), &supports));
        const SubstructureRow& row = supports[static_cast<std::size_t>(k)];
        double least = 1e300;
        for (const int span : {k, k + 1}) {
            if (span < 1 || span > 5) continue;
            const char* direction = span == k ? "向右" : "向左";
            for (const std::string& name : GroupNames())
                if (name.find("_S_") != std::string::npos || name.find("_S") + 2 == name.size()) EraseNamedGroup(name.c_str());
            DrawSection(stakes[k], span, k, direction);
            const int R = SectionDirectionCode(direction);
            char name[64];
            std::snprintf(name, sizeof name, "Pavement_%d_%d_Z", span, R);
            const std::vector<Seen> pavement = Group(name, "polyline");
            if (pavement.size() != 1 || pavement[0].points.size() != 3) continue;
            const AcGePoint3d crown = pavement[0].points[1];
            std::snprintf(name, sizeof name, "Pedestal_%d_%d_Z", span, R);
            const std::vector<Seen> pedestals = Group(name, "polyline");
            const auto base = [&](double x) {
                for (const Seen& p : pedestals)
                    if (p.points.size() == 4 && x > p.points[0].x && x < p.points[1].x) return p.points[2].y;
                return crown.y - row.DeckToCapTop * kM + (x - crown.x) * row.PierAbutGradient * 0.01;
            };
            for (const std::string& group : GroupNames()) {
                const bool box = group.rfind("CUBox_" + std::to_string(span) + "_", 0) == 0;
                const bool precast = group.rfind("TBeam_" + std::to_string(span) + "_", 0) == 0 ||
                                     group.rfind("Slab_" + std::to_string(span) + "_", 0) == 0;
                if ((!box && !precast) || group.find("_S_") == std::string::npos) continue;
                for (const DrawnBearing& b : DrawnBearings(Group(group.c_str(), "polyline"), box))
                    least = std::min(least, (b.y - base(b.x)) / kM);
            }
        }
        return least;
    };
    // The elevation's line on the support, empty where it says none.
    const auto saidOn = [&](int k) {
        ClearTranscript();
        SayEverySupportRoom(project(), "全桥");
        const std::string said = Transcript();
        std::string lines;
        for (std::size_t at = said.find("\n" + memberOf(k) + "上第"); at != std::string::npos;
             at = said.find("\n" + memberOf(k) + "上第", at + 1))
            lines += said.substr(at, said.find('\n', at + 1) - at);
        return lines;
    };
    for (const Bridge& bridge : bridges) {
        for (int k = 0; k <= 5; ++k) {
            SCOPED_TRACE(std::string(bridge.what) + ", " + memberOf(k));
            OpenProjectOf(layouttest::DemoRows() + bridge.rows);
            std::vector<SubstructureRow> supports;
            ASSERT_TRUE(ReadSupportsOnce(project(), &supports));
            const double D = supports[static_cast<std::size_t>(k)].DeckToCapTop;

            const double least = drawnLeastRoom(k);
            ASSERT_LT(least, 1e299);
            // As the rows stand: a word exactly where a girder is short.
            EXPECT_EQ(std::round(least * 10) / 10 < kLeastBearingRoom, !saidOn(k).empty()) << least << saidOn(k);
            for (const double room : {9.9, 10.0}) {
                SCOPED_TRACE(room);
                const double d = D + room - least;
                char set[160];
                std::snprintf(set, sizeof set, "UPDATE [下构布置信息表] SET DeckToCapTop = %.6f WHERE PierAbutNum = %d;\n", d,
                              k);
                OpenProjectOf(layouttest::DemoRows() + bridge.rows + set);
                // The room a section at the stake draws moves with the cap (checked where it is short).
                if (room < kLeastBearingRoom) {
                    EXPECT_NEAR(room, drawnLeastRoom(k), 1e-6);
                }
                const std::string said = saidOn(k);
                if (room >= kLeastBearingRoom) {
                    EXPECT_EQ("", said);
                    continue;
                }
                ASSERT_NE(std::string::npos, said.find("只有9.9cm")) << said;
                // The advice done.
                const std::size_t ask = said.find("请将[下构布置信息表]中" + memberOf(k) + "的");
                ASSERT_NE(std::string::npos, ask) << said;
                std::string update = set;
                const auto value = [&](const char* field, const char* verb) -> std::string {
                    const std::size_t at = said.find(std::string(field) + "由", ask);
                    if (at == std::string::npos) return "";
                    const std::size_t to = said.find(verb, at) + std::strlen(verb);
                    return said.substr(to, said.find_first_not_of("-0123456789.", to) - to);
                };
                if (const std::string g = value("PierAbutGradient", "改为"); !g.empty())
                    update += "UPDATE [下构布置信息表] SET PierAbutGradient = " + g + " WHERE PierAbutNum = " +
                              std::to_string(k) + ";\n";
                if (const std::string t = value("DeckToCapTop", "加大到"); !t.empty())
                    update += "UPDATE [下构布置信息表] SET DeckToCapTop = " + t + " WHERE PierAbutNum = " +
                              std::to_string(k) + ";\n";
                OpenProjectOf(layouttest::DemoRows() + bridge.rows + update);
                EXPECT_EQ("", saidOn(k)) << update;
                EXPECT_GE(std::round(drawnLeastRoom(k) * 10) / 10, kLeastBearingRoom);
            }
        }
    }
}

}  // namespace
