// The box-girder rebar tests' drawing and the projects of their test girders.
#include "tests/boxrebar/box_rebar_fixture.h"

#include <cmath>
#include <sstream>

#include "boxrebar/working_bars.h"
#include "draw/layer_def_table.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_in_polygon.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "rebar/cut_length.h"
#include "tests/common/opened_object.h"

namespace {

// Twelve significant digits instead of the stream's default six, so a stake such as 12345.678 is
// not cut to 12345.7. Whole numbers come out without a decimal point: 2996 gives "2996".
std::string Num(double v) {
    std::ostringstream s;
    s.precision(12);
    s << v;
    return s.str();
}

// The separator goes before each value but the first, so the list has no comma at either end.
// Callers add their own ", " when they join it to other values.
std::string List(std::initializer_list<double> values) {
    std::string out;
    for (double v : values) out += (out.empty() ? "" : ", ") + Num(v);
    return out;
}

bool IsSimple(const TestGirder& g) { return g.structureType.rfind("简支", 0) == 0; }

// Builds one INSERT for span `span`, whose data stand at index i of the girder's vectors. The
// structure type picks both the table and the column list. The values are positional, so a column
// added to one list needs its value at the same place in the matching List call.
std::string GirderRow(const TestGirder& g, int span, std::size_t i) {
    // The cut counts bytes, not characters: it fits a 桥 stored in two bytes, as in GBK. 简支等截面箱梁桥
    // thus gives the table 简支等截面箱梁立面、平面信息表.
    const std::string table = g.structureType.substr(0, g.structureType.size() - 2) + "立面、平面信息表";  // without 桥
    // The text carries its own trailing comma, so it can vanish whole for a simple girder, whose
    // column lists have no [Position]. A continuous girder needs an entry in positions for every
    // span.
    const std::string position = IsSimple(g) ? "" : "'" + g.positions[i] + "', ";
    // A height of zero counts as not given and falls back to the common height, so a
    // variable-depth girder with neither set has equal end and centre heights.
    const double end = g.endHeight ? g.endHeight : g.height, centre = g.centerHeight ? g.centerHeight : g.height;
    const std::string head = "INSERT INTO [" + table + "] (";
    const std::string common = "[BoxLength], [DistToBearing]";
    // [BoxLength] and [DistToBearing] close every column list below, which lets the four branches
    // share this ending of the statement.
    const std::string tail = List({g.boxLengths[i], g.distToBearing}) + ");\n";
    if (g.structureType == "简支等截面箱梁桥")
        return head +
               "[InWhichSpan], [TransectType], [BoxHeight], [DiaphragmWidth], [WebChangeSect], [CavityTopWidth], "
               "[CavityTopHeight], [CavityBotWidth], [CavityBotHeight], " +
               common + ") VALUES (" + std::to_string(span) + ", '" + g.transectType + "', " +
               List({g.height, g.diaphragm, g.webChange, g.a, g.b, g.c, g.d}) + ", " + tail;
    if (g.structureType == "简支变截面箱梁桥")
        return head +
               "[InWhichSpan], [TransectType], [BoxEndHeight], [BoxCenterHeight], [EndLineLength], "
               "[CenterLineLength], [DiaphragmWidth], [WebChangeSect], [CavityTopWidth], [CavityTopHeight], "
               "[CavityBotWidth], [CavityBotHeight], " +
               common + ") VALUES (" + std::to_string(span) + ", '" + g.transectType + "', " +
               List({end, centre, g.endLine, g.centerLine, g.diaphragm, g.webChange, g.a, g.b, g.c, g.d}) + ", " +
               tail;
    // The left and right columns get the same values, and a, b, c, d are written twice, once for
    // each numbered set of cavity columns. A continuous test span is therefore alike at both ends.
    if (g.structureType == "连续变截面箱梁桥")
        return head +
               "[InWhichSpan], [Position], [TransectType], [BoxEndHeightL], [BoxEndHeightR], [BoxCenterHeight], "
               "[EndLineLengthL], [EndLineLengthR], [CenterLineLength], [DiaphragmPlyL], [DiaphragmPlyR], "
               "[WebChangeSect1], [WebChangeSect2], [CavityTopWidth1], [CavityTopHeight1], [CavityBotWidth1], "
               "[CavityBotHeight1], [CavityTopWidth2], [CavityTopHeight2], [CavityBotWidth2], [CavityBotHeight2], " +
               common + ") VALUES (" + std::to_string(span) + ", " + position + "'" + g.transectType + "', " +
               List({end, end, centre, g.endLine, g.endLine, g.centerLine, g.diaphragm, g.diaphragm, g.webChange,
                     g.webChange, g.a, g.b, g.c, g.d, g.a, g.b, g.c, g.d}) +
               ", " + tail;
    // Reached by every structure type not matched above. It writes [Position], so it suits only
    // continuous girders; the single height serves the whole span.
    return head +
           "[InWhichSpan], [Position], [TransectType], [BoxHeight], [DiaphragmWidthL], [DiaphragmWidthR], "
           "[WebChangeSect1], [WebChangeSect2], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], "
           "[CavityBotHeight], " +
           common + ") VALUES (" + std::to_string(span) + ", " + position + "'" + g.transectType + "', " +
           List({g.height, g.diaphragm, g.diaphragm, g.webChange, g.webChange, g.a, g.b, g.c, g.d}) + ", " + tail;
}

// k is 0 for the mid-span section and 1 for the support section. It chooses the position's suffix,
// as in "1_跨中" and "1_支点", and the entry of each two-valued thickness; all other dimensions are
// the same in both rows.
std::string SectionRow(const TestGirder& g, int span, int k) {
    const std::string position = "'" + std::to_string(span) + (k == 0 ? "_跨中'" : "_支点'");
    const std::string common = "[TopWidth], [BottomWidth], [SuspendWidth1], [SuspendWidth2], [TopDeckPly], "
                               "[BottomDeckPly], [SuspendHeight1], [SuspendHeight2], [SuspendHeight3], "
                               "[TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], "
                               "[CavityBotWidth], [CavityBotHeight]";
    // The order here must follow `common` exactly. Each branch puts its own columns first and
    // these last.
    const std::string values =
        List({g.topWidth, g.bottomWidth, g.suspend1, g.suspend2, g.topPly[k], g.bottomPly[k], g.h1, g.h2, g.h3,
              g.topLeftSlope, g.topRightSlope, g.chamfers[0], g.chamfers[1], g.chamfers[2], g.chamfers[3]});
    const std::string table = g.transectType + "箱梁横断面信息表";
    if (g.transectType == "单箱多室")
        return "INSERT INTO [" + table + "] ([Position], [BoxNumber], [OutWebPly], [CenterWebPly], [BottomSlope], " +
               common + ") VALUES (" + position + ", " + List({double(g.boxNumber), g.webPly[k], g.centerWebPly[k],
                                                              g.bottomSlope}) +
               ", " + values + ");\n";
    // Both bottom slopes receive the girder's single bottomSlope, while the other two section
    // types have just one such column.
    if (g.transectType == "多箱单室")
        return "INSERT INTO [" + table +
               "] ([Position], [BoxNumber], [WebPly], [BottomSpace], [ConnectWidth1], [ConnectWidth2], "
               "[SuspendHeight4], [BottomLeftSlope], [BottomRightSlope], " +
               common + ") VALUES (" + position + ", " +
               List({double(g.boxNumber), g.webPly[k], g.bottomSpace, g.connect1, g.connect2, g.h4, g.bottomSlope,
                     g.bottomSlope}) +
               ", " + values + ");\n";
    // A single-cell box has no [BoxNumber] column, so the girder's boxNumber has no effect on this
    // row.
    return "INSERT INTO [" + table + "] ([Position], [WebPly], [BottomSlope], " + common + ") VALUES (" + position +
           ", " + List({g.webPly[k], g.bottomSlope}) + ", " + values + ");\n";
}

}  // namespace

// Returns the SQL of a whole project: the general row, one alignment row, then the piers and spans
// in ascending order. Each statement ends with a semicolon and a newline, so callers can append
// further statements directly.
std::string TestGirderRows(const TestGirder& g) {
    std::string rows =
        "INSERT INTO [一般信息表] ([BridgeName], [TransectType], [LeftOrRight], [LeftBridgeWidth], "
        "[RightBridgeWidth], [Dist1], [Dist2]) VALUES ('试验桥', '整体式', '" +
        g.generalSide + "', 6.0, 7.0, 2.5, 3.5);\n";
    // Either branch writes one alignment element 1000 long from stake 0. These INSERTs name no
    // columns, so both must supply the same 13 values in the table's order. A radius of zero or
    // less gives the straight line.
    if (g.radius > 0) {
        // The angle is arc length over radius, in radians, positive for a left turn. With radius
        // 500 turning left it is 2, and the last two values of the row become about 454.6 and
        // 708.1.
        const double turn = g.turn == "左偏" ? 1 : -1, angle = turn * 1000.0 / g.radius;
        rows += "INSERT INTO [平曲线资料表] VALUES (0.0, '圆曲线', '" + g.turn + "', " +
                List({g.radius, g.radius, 0, 1000.0, 0, angle, 0, 0, std::fabs(g.radius * std::sin(angle)),
                      turn * g.radius * (1 - std::cos(angle))}) +
                ");\n";
    } else {
        rows += "INSERT INTO [平曲线资料表] VALUES (0.0, '直线', '右偏', 0, 0, 0, 1000.0, 0, 0, 0, 0, 1000.0, 0);\n";
    }
    double stake = g.startStake;
    // The loop runs once more than there are spans, because n spans stand on n + 1 supports. Three
    // spans of 30 give supports at the start stake and 30, 60 and 90 beyond it.
    for (std::size_t i = 0; i <= g.spanLengths.size(); ++i) {
        // An empty pierAngles makes every support square; otherwise it must hold one angle per
        // support, one more than the spans.
        const double angle = g.pierAngles.empty() ? 90 : g.pierAngles[i];
        rows += "INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake], [PierAbutAngle]) VALUES (" +
                std::to_string(i) + ", " + List({stake, angle}) + ");\n";
        // The last support has no span after it, and reading the span vectors there would run past
        // their ends.
        if (i < g.spanLengths.size()) {
            const int span = static_cast<int>(i) + 1;
            rows += "INSERT INTO [上构布置明细表] VALUES (" + std::to_string(span) + ", '" + g.structureType + "', " +
                    Num(g.spanLengths[i]) + ");\n";
            rows += GirderRow(g, span, i) + SectionRow(g, span, 0) + SectionRow(g, span, 1);
            stake += g.spanLengths[i];
        }
    }
    return rows;
}

// The rebar row must be stored under this key to belong to the girder; three spans give "(1,3)箱梁".
std::string TestGirderKey(const TestGirder& g) { return "(1," + std::to_string(g.spanLengths.size()) + ")箱梁"; }

// The top slab's bar families as the demo girder has them.
const char* const kTopSlabBarColumns =
    "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [顶板上层纵向受力钢筋类型] = '螺纹钢筋', "
    "[顶板上层纵向受力钢筋直径] = 16, [顶板上层纵向构造钢筋类型] = '螺纹钢筋', [顶板上层纵向构造钢筋直径] = 12, "
    "[顶板下层悬臂纵向构造钢筋类型] = '螺纹钢筋', [顶板下层悬臂纵向构造钢筋直径] = 12, "
    "[顶板下层跨中纵向构造钢筋类型] = '螺纹钢筋', [顶板下层跨中纵向构造钢筋直径] = 12, "
    "[顶板上层横向受力钢筋类型] = '螺纹钢筋', [顶板上层横向受力钢筋直径] = 16, "
    "[顶板下层悬臂横向构造钢筋类型] = '螺纹钢筋', [顶板下层悬臂横向构造钢筋直径] = 12, "
    "[顶板下层跨中横向受力钢筋类型] = '螺纹钢筋', [顶板下层跨中横向受力钢筋直径] = 12, "
    "[顶板横向梗腋钢筋类型] = '螺纹钢筋', [顶板横向梗腋钢筋直径] = 12, [顶板纵向梗腋钢筋类型] = '螺纹钢筋', "
    "[顶板纵向梗腋钢筋直径] = 12, [顶板下层钢筋保护层厚度] = 4.5, [顶板悬臂外侧钢筋保护层厚度] = 4.5;\n";

// An UPDATE without a WHERE, so it changes every row present and does nothing before
// TestRebarRow's INSERT has run. bentInfo is placed between single quotes as it stands and must
// contain none itself.
std::string WebBarColumns(int bentCount, const std::string& bentInfo) {
    return "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [顶板上层纵向受力钢筋类型] = '螺纹钢筋', "
           "[顶板上层纵向受力钢筋直径] = 16, [底板下层纵向受力钢筋类型] = '螺纹钢筋', [底板下层纵向受力钢筋直径] = 16, "
           "[腹板侧面构造钢筋类型] = '螺纹钢筋', [腹板侧面构造钢筋直径] = 12, [腹板侧面构造钢筋间距] = 15, "
           "[腹板内箍筋类型] = '螺纹钢筋', [腹板内箍筋直径] = 12, [腹板纵向骨架钢筋片数] = 3, "
           "[腹板侧面保护层厚度] = 4.5, [腹板横隔板箍筋间距] = 10, [腹板端部箍筋间距] = 10, [腹板跨中箍筋间距] = 20, "
           "[腹板边跨外端箍筋根数] = 10, [腹板边跨内端箍筋根数] = 8, [腹板中跨一端箍筋根数] = 8, "
           "[腹板骨架斜筋类型] = '螺纹钢筋', [腹板骨架斜筋直径] = 20, [腹板骨架斜筋间距] = 20, "
           "[腹板骨架边跨外端斜筋根数] = 3, [腹板骨架边跨内端斜筋根数] = 3, [腹板骨架中跨一端斜筋根数] = 3, "
           "[腹板骨架在支点处是否有直角钢筋] = 1, [腹板骨架中弯起钢筋根数] = " +
           std::to_string(bentCount) + ", [腹板骨架中弯起钢筋信息] = '" + bentInfo + "';\n";
}

// Only the top slab's bar combination comes from the arguments; the bottom slab's is fixed at 2
// with '750,750/600,600', and a test wanting another changes it by a later UPDATE. Diameters are
// set here but no bar kinds, which the UPDATE strings supply.
std::string TestRebarRow(const std::string& key, int comboCount, const std::string& comboInfo, double grooveWidth,
                         double topCover) {
    return "INSERT INTO [钢筋混凝土箱梁普通钢筋布置信息表] ([箱梁编号], [混凝土标号], [顶板上层纵向钢筋组合数], "
           "[顶板上层纵向钢筋组合信息], [底板下层纵向钢筋组合数], [底板下层纵向钢筋组合信息], [顶板跨中纵向主筋间距], [顶板悬臂纵向钢筋间距], "
           "[顶板横向钢筋间距], [底板纵向主筋间距], [底板横向钢筋间距], [顶板上层钢筋保护层厚度], "
           "[底板下层钢筋保护层厚度], [底板上层钢筋保护层厚度], [顶板下层钢筋保护层厚度], [顶板悬臂外侧钢筋保护层厚度], "
           "[顶板边跨梁端伸缩缝预留槽深度], "
           "[顶板边跨梁端伸缩缝预留槽宽度], [顶板上层纵向受力钢筋直径], [顶板上层纵向搭接钢筋直径], "
           "[顶板上层纵向构造钢筋直径], [顶板下层悬臂纵向构造钢筋直径], [顶板下层跨中纵向构造钢筋直径], "
           "[顶板上层横向受力钢筋直径], [顶板下层悬臂横向构造钢筋直径], [顶板下层跨中横向受力钢筋直径], "
           "[顶板横向梗腋钢筋直径], [顶板纵向梗腋钢筋直径], [底板下层纵向受力钢筋直径], [底板下层纵向搭接钢筋直径], "
           "[底板上层纵向构造钢筋直径], [底板横向构造钢筋直径], [底板横向梗腋钢筋直径], [底板纵向梗腋钢筋直径]) VALUES ('" +
           key + "', 50, " + std::to_string(comboCount) + ", '" + comboInfo + "', 2, '750,750/600,600', 12.5, 15, 15, 12.5, 15, " +
           Num(topCover) + ", 4.5, 4.5, 4.5, 4.5, 6, " + Num(grooveWidth) +
           ", 16, 16, 12, 12, 12, 16, 12, 12, 12, 12, 16, 16, 12, 12, 12, 12);\n";
}

bool InsideOutline(const BoxPointList& outline, AcGePoint3d p) {
    return ClassifyPointInPolygon(outline.data(), static_cast<int>(outline.size()), p) == 2;
}

// A section record of the type: 1200 wide, 180 deep, cantilevers 250 + 50, the deck crowned at 2 %.
BoxSectionRecord TestSectionRecord(const char* type, int boxes, double bottomLeft, double bottomRight) {
    BoxSectionRecord r;
    r.TransectType = type;
    r.BoxNumber = boxes;
    r.EndHeightL = r.EndHeightR = r.CenterHeight = 180;
    const bool multiBox = std::string(type) == "多箱单室";
    // Every section of the record gets the same dimensions, so a test that needs a thickening or a
    // web change must alter single sections afterwards.
    for (BoxSectionDims& s : r.Section) {
        s.BoxNumber = boxes;
        s.TopWidth = 1200;
        // Several boxes of 200 with gaps of 150 under cantilevers that reach their outer webs' feet,
        // the joints as wide as the gaps: every web stands vertical.
        s.BottomWidth = multiBox ? 200 : 600;
        s.BottomSpace = 150;
        // Half the deck less the 50 of SuspendWidth2 and half the width over all boxes. Three
        // boxes take 3 × 200 + 2 × 150 = 900, leaving 600 - 50 - 450 = 100; two take 550, leaving
        // 275. For one box 600 wide, 250 + 50 on each side fills the 1200.
        s.SuspendWidth1 = multiBox ? 600 - 50 - (boxes * 200 + (boxes - 1) * 150) / 2.0 : 250;
        s.SuspendWidth2 = 50;
        // Two of these and one ConnectWidth2 make up the gap between boxes: 55 + 40 + 55 = 150.
        // Changing BottomSpace alone would tilt the inner webs.
        s.ConnectWidth1 = 55;
        s.ConnectWidth2 = 40;
        s.TopDeckPly = 25;
        s.BottomDeckPly = 22;
        s.WebPly = 45;
        s.CenterWebPly = 30;
        s.SuspendHeight1 = 20;
        s.SuspendHeight2 = 35;
        s.SuspendHeight3 = 55;
        s.SuspendHeight4 = 25;
        s.TopLeftSlope = 0.02;
        s.TopRightSlope = -0.02;
        s.BottomLeftSlope = bottomLeft;
        s.BottomRightSlope = bottomRight;
        s.CavityTopWidth = 60;
        s.CavityTopHeight = 20;
        s.CavityBotWidth = 30;
        s.CavityBotHeight = 15;
    }
    return r;
}

void BoxRebarTest::SetUp() {
    SuperstructureTest::SetUp();
    CreateLayer("结构", "Continuous", 7);
    CreateLayer("钢筋", "Continuous", 3);
    CreateLayer("虚线", "Continuous", 2);
    CreateLayer("点划线", "Continuous", 1);
    CreateLayer("附注", "Continuous", 3);
    CreateTrueTypeTextStyle("附注文字", "宋体", 3.0, 0.8, 0.0);
    // The parameters are global and UseSheetLayersAndStyles replaces this name, so each test's
    // SetUp puts it back.
    g_DrawingParameters.RemarkTextStyle = "附注文字";
    SetCurrentLayer("0");
}

// For tests that need the tables' full set of layers and styles instead of SetUp's few. It must
// follow SetUp, which would otherwise overwrite the remark style chosen here.
void BoxRebarTest::UseSheetLayersAndStyles() {
    for (const LayerDefRow& row : LayerDefTable) CreateLayer(row.name, row.linetype, row.colorIndex);
    for (const TextStyleRow& row : TextStyleTable)
        CreateTrueTypeTextStyle(row.name, "宋体", row.height * 10, row.widthFactor, 0);
    g_DrawingParameters.NoteTextStyle = "中文_6号";
    g_DrawingParameters.RemarkTextStyle = "中文_5号";
}

// The extra rows run after the girder's own, so they may hold UPDATEs of those rows, such as a
// thicker web at the supports.
void BoxRebarTest::OpenGirder(const TestGirder& g, const std::string& extraRows) {
    OpenProjectOf(TestGirderRows(g) + extraRows);
}

// Returns only the messages added since the last call: with 2 seen and 5 now present, the last
// three. The min keeps the start within the list if it has become shorter, and the result is then
// empty.
std::vector<std::string> BoxRebarTest::TakeMessages() {
    const std::vector<std::string> all = MessageBoxes();
    std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(messagesSeen_, all.size())), all.end());
    messagesSeen_ = all.size();
    return fresh;
}

// Entities that do not open as AcDbText are skipped, and the texts keep the order of the group's
// ids, which tests of a sequence of marks rely on.
std::vector<std::string> BoxRebarTest::GroupTexts(const char* group) const {
    std::vector<std::string> texts;
    for (AcDbObjectId id : GroupEntityIds(group))
        if (Opened<AcDbText> text(id); text) texts.push_back(text->textString());
    return texts;
}

// Works the length out afresh from the bar's drawn polyline, for comparison with the stored one.
// It is empty when the bar's number leads to no polyline.
std::optional<double> DetailCutLength(const RebarBar& bar) {
    Opened<AcDbPolyline> shape(ReferenceOf(bar.number));
    if (!shape) return std::nullopt;
    // The computation writes its lengths into the bar it is given, so it works on a copy. The
    // fixed reduction keeps the result independent of the one stored with the bar.
    RebarBar probe = bar;
    probe.lengthReduction = 1;
    ComputePolylineRebarLength(probe, shape.get());
    return probe.lengths[0];
}

std::string BoxRebarTest::CurrentLayer() const {
    char* name = nullptr;
    GetCurrentLayer(&name);
    // The name is copied before the buffer is freed, since GetCurrentLayer leaves that buffer to
    // the caller. A null name gives an empty string, and freeing null does nothing.
    std::string layer = name ? name : "";
    std::free(name);
    return layer;
}

// The group's polylines without those on the title layer, so that counts and extents taken from a
// view are not disturbed by its heading.
std::vector<DrawnPolyline> BoxRebarTest::ViewPolylines(const char* group) const {
    std::vector<DrawnPolyline> view;
    for (const DrawnPolyline& p : GroupPolylines(group))
        if (p.layer != "标题") view.push_back(p);
    return view;
}
