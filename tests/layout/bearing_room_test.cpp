// The room a layout cross-section leaves each girder over its support's cap, as the section draws
// it: every support's section of the demo bridge, on the demo's data and on variants of abutment 0's
// cap and of the deck's crossfall. Where every girder has the room its bearing needs nothing is said;
// where one has not, the terminal and a note under the section give the figures drawn, the girder
// and its side, and the row's values that mend it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "layout/bearing_room.h"
#include "layout/cross_section.h"
#include "layout/section_parts.h"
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
            std::vector<std::string> shortBeams, shortNoted;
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
                shortNoted.push_back(std::string(beam) + "梁底距" + (s.pier == 0 || s.pier == 5 ? "台帽" : "墩帽") +
                                     "顶" + OneDecimal(room) + "cm");
            }
            if (shortBeams.empty()) {
                EXPECT_EQ(std::string::npos, said.find("支座及垫石")) << said;
                for (const std::string& text : note) EXPECT_EQ(std::string::npos, text.find("注：")) << text;
                continue;
            }
            EXPECT_NE(std::string::npos, said.find(std::string("横断面Ⅰ—Ⅰ：") + s.member + "上的梁底距")) << said;
            for (size_t i = 0; i < shortBeams.size(); ++i) {
                EXPECT_NE(std::string::npos, said.find(shortBeams[i])) << said;
                EXPECT_TRUE(std::any_of(note.begin(), note.end(), [&](const std::string& t) {
                    return t.find(shortNoted[i]) != std::string::npos;
                })) << shortNoted[i];
            }
            ASSERT_FALSE(note.empty());
            EXPECT_NE(std::string::npos, note.front().find(std::string("注：") + s.member)) << note.front();
            // The note (all the section's own group holds here: the title is drawn by the command)
            // stands under everything else the section drew.
            double lowest = 1e300, noteTop = -1e300;
            for (const Seen& t : Group(section)) noteTop = std::max(noteTop, t.points[0].y + t.height);
            for (const std::string& group : GroupNames())
                if (group != static_cast<const char*>(section) && group.find(static_cast<const char*>(section)) != std::string::npos)
                    for (const Seen& e : Group(group.c_str()))
                        for (const AcGePoint3d& p : e.points) lowest = std::min(lowest, p.y);
            EXPECT_LT(noteTop, lowest);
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

}  // namespace
