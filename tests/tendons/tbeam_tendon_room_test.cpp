// A T-beam type's tendons stand in its beam with half a duct's diameter of concrete round them: a duct
// through or too near the top, the bottom, the web's or the bulb's side or another row's duct, at the
// beam-end section or anywhere from the anchor to mid-span, or an anchor beyond the beam end, refuses
// both T-beam tendon sheets in the one form, naming the tendon table's row and column; the values the
// refusal asks for, written into the rows, stand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tendons/tbeam_tendon_room.h"

namespace {

// The demo's middle beam "T20中梁": 1996 long, 150 deep, a web 18 wide over a bulb 50 wide and 35
// high at mid-span, 20 over 60 at the end, changing over 100 from 150 off the end.
TBeamDimensions DemoBeam() {
    TBeamDimensions b("T20中梁");
    b.TBeamLength = 1996, b.DistToBearing = 35, b.TBeamPitch = 90, b.DistToChangeSect = 150, b.ChangeSectLength = 100;
    b.DiaphragmNum = 5, b.DistToDiaphragm = 35, b.TopWidth = 160, b.TBeamHeight = 150;
    b.EndFlangePly = 16, b.CenterFlangePly = 18, b.RootFlangePly = 25, b.FlangeWidth = 40;
    b.BotFlangeHeight1 = 25, b.ToeHeight1 = 10, b.BottomWidth1 = 50, b.WebWidth1 = 18;
    b.BotFlangeHeight2 = 25, b.ToeHeight2 = 10, b.BottomWidth2 = 60, b.WebWidth2 = 20;
    return b;
}

// The demo's tendons N1 to N3: anchored at the end 110, 70 and 35 up on the axis, bent down by 10°,
// 8° and 5° to 30, 15 and 15 up, N2 and N3 12 either side at mid-span; 55 mm ducts.
std::vector<TBeamTendonRow> DemoTendons() {
    std::vector<TBeamTendonRow> rows;
    const struct {
        double anchor, mid, midOffset, angle, radius, straight, planRadius;
    } t[] = {{110, 30, 0, 10, 30, 0, 0}, {70, 15, -12, 8, 20, 400, 30}, {35, 15, 12, 5, 10, 400, 30}};
    for (int i = 0; i < 3; ++i) {
        TBeamTendonRow r;
        r.Number = static_cast<short>(i + 1), r.Row = i + 1;
        r.StrandDiameter = 15.2, r.StrandArea = 140, r.StrandCount = 5, r.StrandMass = 1.101;
        r.ControlStress = 1395, r.Modulus = 195000, r.Friction = 0.25;
        r.AnchorHeight = t[i].anchor, r.MidHeight = t[i].mid, r.MidOffset = t[i].midOffset;
        r.BendAngle = t[i].angle * 0.017453292519944444, r.BendRadius = t[i].radius * 100;
        r.WorkingLength = 70, r.PlanStraight = t[i].straight, r.PlanRadius = t[i].planRadius * 100, r.DuctDiameter = 55;
        rows.push_back(r);
    }
    return rows;
}

double& Column(TBeamTendonRow& r, int column) {
    switch (column) {
        case 8: return r.AnchorHeight;
        case 9: return r.EndOffset;
        case 10: return r.MidHeight;
        case 11: return r.MidOffset;
        default: return r.AnchorDistance;
    }
}

TEST(TBeamTendonRoom, TendonRowsAgainstTheBeam) {
    const struct {
        const char* what;
        std::function<void(std::vector<TBeamTendonRow>&)> change;
        std::vector<std::string> said;  // empty: they stand
    } cases[] = {
        {"the demo's tendons", [](auto&) {}, {}},
        {"an anchor through the top", [](auto& r) { r[0].AnchorHeight = 148; },
         {"[T20中梁钢束信息表]的第1行（N1）的锚固点高为148", "在梁端横断面中心高148", "伸出梁顶0.8cm",
          "[中梁尺寸信息表]中T20中梁的TBeamHeight（梁高）为150", "请将第1行的锚固点高改为144.5"}},
        {"a stretch through the bottom", [](auto& r) { r[2].MidHeight = 1; },
         {"第3行（N3）的跨中高为1", "伸出梁底1.8cm", "请将第3行的跨中高改为5.5"}},
        {"a duct out of the bulb's side at mid-span", [](auto& r) { r[1].MidOffset = -24; },
         {"第2行（N2）的跨中横向位置为-24", "伸出马蹄侧面", "BottomWidth1（跨中马蹄宽）为50", "请将第2行的跨中横向位置改为"}},
        {"a duct out of the end web's side", [](auto& r) { r[0].EndOffset = 9; },
         {"第1行（N1）的梁端横向位置为9", "在梁端横断面", "伸出腹板侧面1.8cm", "WebWidth2（梁端腹板宽）为20",
          "请将第1行的梁端横向位置改为4.5"}},
        // Inside the beam with less than half the duct's diameter (2.75) of concrete over it.
        {"a stretch 1 cm over the bottom", [](auto& r) { r[2].MidHeight = 4.75; },
         {"第3行（N3）的跨中高为4.75", "距梁底的净保护层仅2cm，小于孔道直径的一半2.8cm", "请将第3行的跨中高改为5.5"}},
        // Two ducts side by side keep half a duct's diameter between them; the later row moves.
        {"N3 laid beside N2 at mid-span", [](auto& r) { r[2].MidOffset = -6; },
         {"第3行（N3）的跨中横向位置为-6", "距N2孔道的净保护层仅0.5cm，小于孔道直径的一半2.8cm",
          "请将第3行的跨中横向位置改为-3.7"}},
        // Corners are measured as the segments the beam has: an anchor in the end's web just under the
        // flange's root (its underside's line, carried on past the root, would cut the duct) stands,
        // its circle 7 cm clear of the corner and 7.25 of the web's faces.
        {"an anchor in the web under the flange's root", [](auto& r) { r[0].AnchorHeight = 120; }, {}},
        {"an anchor beyond the beam end", [](auto& r) { r[1].AnchorDistance = -5; },
         {"第2行（N2）的锚固点距梁端为-5", "N2的锚点在梁端以外5cm", "请将第2行的锚固点距梁端改为0"}},
    };
    for (const bool wholeStretch : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (wholeStretch ? ", the layout sheet" : ", the positioning bars"));
            TBeamTendonRoomFacts facts{false, DemoBeam(), DemoTendons(), wholeStretch};
            c.change(facts.rows);
            const std::optional<TBeamTendonRefusal> refusal = TBeamTendonRoomRefusal(facts);
            ASSERT_EQ(refusal.has_value(), !c.said.empty());
            if (!refusal) continue;
            const std::string text = static_cast<LPCTSTR>(refusal->said);
            EXPECT_EQ(text.rfind("数据错误：T20中梁：", 0), 0u) << text;
            for (const std::string& part : c.said) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
            ASSERT_FALSE(refusal->changes.empty());
            for (const TBeamTendonRowChange& change : refusal->changes)
                Column(facts.rows[static_cast<std::size_t>(change.row - 1)], change.column) = change.value;
            const std::optional<TBeamTendonRefusal> again = TBeamTendonRoomRefusal(facts);
            EXPECT_FALSE(again) << again->said;
        }
}

// "No value serves" only once a column's whole range was tried: on a beam 25 m long, N3's straight
// run under N2 is met by N2's duct 5 m from the end, and its lateral place alone serves nowhere; the
// search's strides pass the narrow run of heights under N2 where it stands (6.8 and just below), which
// the refusal asks for, alone, and which draws.
TEST(TBeamTendonRoom, NoValueServesOnlyOnceTheWholeRangeWasTried) {
    for (const bool wholeStretch : {true, false}) {
        SCOPED_TRACE(wholeStretch ? "the layout sheet" : "the positioning bars");
        TBeamDimensions beam = DemoBeam();
        beam.TBeamLength = 2496;
        TBeamTendonRoomFacts facts{false, beam, DemoTendons(), wholeStretch};
        const std::optional<TBeamTendonRefusal> refusal = TBeamTendonRoomRefusal(facts);
        ASSERT_TRUE(refusal);
        const std::string text = static_cast<LPCTSTR>(refusal->said);
        EXPECT_EQ(text.find("取任何值"), std::string::npos) << text;
        EXPECT_NE(text.find("第3行（N3）的跨中高为15"), std::string::npos) << text;
        EXPECT_NE(text.find("请将第3行的跨中高改为6.8。"), std::string::npos) << text;
        for (const TBeamTendonRowChange& change : refusal->changes)
            Column(facts.rows[static_cast<std::size_t>(change.row - 1)], change.column) = change.value;
        const std::optional<TBeamTendonRefusal> again = TBeamTendonRoomRefusal(facts);
        EXPECT_FALSE(again) << again->said;
    }
}

}  // namespace
