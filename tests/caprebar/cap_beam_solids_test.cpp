// CBSLD3 and CBSLD4 on rows of the demo project: the section's area, the chamfers' wedges and the
// printed volume of the worked example, a beam without chamfers against a prism's closed forms, the
// inverted T with its ledges at two heights and a chamfer above its faces, a rerun replacing only its
// own solid, the first of two rows of one name, rows that give no solid, a missing table and a
// cancelled choice; and the T cap beam's rebar sheet's closed-form concrete against the solid.
#include "caprebar/cap_beam_solids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "caprebar/t_cap_beam_layout.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "platform/db/line.h"
#include "platform/db/solid3d.h"
#include "tests/common/opened_object.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

struct Props {
    double volume = 0, mom[3] = {}, prod[3] = {}, prin[3] = {}, radii[3] = {};
    AcGePoint3d centroid;
    AcDbExtents extents;
};

Props PropsOf(const AcDb3dSolid& s) {
    Props p;
    AcGeVector3d axes[3];
    EXPECT_EQ(Acad::eOk, s.getMassProp(p.volume, p.centroid, p.mom, p.prod, p.prin, axes, p.radii, p.extents));
    return p;
}

// "%.3lf" of a value, as the command prints it.
std::string Three(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3lf", v);
    return buf;
}

class CapBeamSolidsTest : public SubstructureTest {
protected:
    // The demo's T row with the section and length given (cm).
    void OpenT(double L, double Wt, double Wb, double Wl, double H, double Lc, double Hc, const std::string& more = "") {
        char sql[512];
        std::snprintf(sql, sizeof sql,
                      "UPDATE [双柱墩帽梁钢筋布置信息表] SET [帽梁长度]=%g, [上缘宽度]=%g, [下缘宽度]=%g, [襟边宽度]=%g, "
                      "[帽梁高度]=%g, [抹角长度]=%g, [抹角高度]=%g;\n",
                      L, Wt, Wb, Wl, H, Lc, Hc);
        OpenDemo(sql + more);
    }
    void RunT() {
        Answers("@dialog 1098:select=\"1号墩帽梁(T形)\" OK\n");
        CBSLD3();
    }
    void RunInvertedT() {
        Answers("@dialog 1098:select=\"1号墩帽梁(倒T)\" OK\n");
        CBSLD4();
    }
    // The solids of a group, their properties.
    std::vector<Props> Solids(const char* group) {
        std::vector<Props> out;
        for (AcDbObjectId id : GroupEntityIds(group)) {
            Opened<AcDb3dSolid> s(id);
            EXPECT_TRUE(s) << "a solid";
            if (s) out.push_back(PropsOf(*s.get()));
        }
        return out;
    }
};

TEST_F(CapBeamSolidsTest, TheWorkedExample) {
    // 200 × 120 + (160 + 100)/2 × 30 = 27900 cm² over 1000, less two chamfers of 90000 cm³.
    OpenT(1000, 200, 100, 20, 150, 0, 30);
    RunT();
    std::vector<Props> prism = Solids("CapBeamSolid3");
    ASSERT_EQ(1u, prism.size());
    EXPECT_NEAR(27900.0 * 1000, prism[0].volume, 1e-6);
    OpenT(1000, 200, 100, 20, 150, 50, 30);
    RunT();
    std::vector<Props> chamfered = Solids("CapBeamSolid3");
    ASSERT_EQ(1u, chamfered.size());
    EXPECT_NEAR(27900.0 * 1000 - 2 * 90000, chamfered[0].volume, 1e-6);
    EXPECT_TRUE(Printed("\n实体体积:27.720 m3\nX轴惯性矩:")) << TranscriptUtf8();
    // The solid lies on layer 结构, its section at the origin, its length along +Z.
    Opened<AcDbEntity> e(GroupEntityIds("CapBeamSolid3")[0]);
    ASSERT_TRUE(e);
    EXPECT_EQ("结构", std::string(e->layerName()));
    EXPECT_TRUE(chamfered[0].extents.minPoint().isEqualTo(AcGePoint3d(0, -150, 0)));
    EXPECT_TRUE(chamfered[0].extents.maxPoint().isEqualTo(AcGePoint3d(200, 0, 1000)));
}

// A box's integrals over [x0, x1] × [y0, y1] × [0, L].
struct Box {
    double x0, x1, y0, y1, L;
    double V() const { return (x1 - x0) * (y1 - y0) * L; }
    double Sx() const { return V() * (x0 + x1) / 2; }
    double Sy() const { return V() * (y0 + y1) / 2; }
    double XX() const { return (x1 * x1 * x1 - x0 * x0 * x0) / 3 * (y1 - y0) * L; }
    double YY() const { return (y1 * y1 * y1 - y0 * y0 * y0) / 3 * (x1 - x0) * L; }
    double ZZ() const { return (x1 - x0) * (y1 - y0) * L * L * L / 3; }
};

TEST_F(CapBeamSolidsTest, ABeamWithoutChamfersIsAPrism) {
    // Ledges as wide as the slopes' run make the section two rectangles: the flange 200 × 90 over the
    // web 100 × 60.
    OpenT(1000, 200, 100, 50, 150, 0, 60);
    RunT();
    std::vector<Props> s = Solids("CapBeamSolid3");
    ASSERT_EQ(1u, s.size());
    const Box flange{0, 200, -90, 0, 1000}, web{50, 150, -150, -90, 1000};
    const double V = flange.V() + web.V();
    const double XX = flange.XX() + web.XX(), YY = flange.YY() + web.YY(), ZZ = flange.ZZ() + web.ZZ();
    const double Ix = YY + ZZ, Iy = XX + ZZ, Iz = XX + YY;
    EXPECT_NEAR(V, s[0].volume, 1e-6 * V);
    EXPECT_NEAR((flange.Sx() + web.Sx()) / V, s[0].centroid.x, 1e-9);
    EXPECT_NEAR((flange.Sy() + web.Sy()) / V, s[0].centroid.y, 1e-9);
    EXPECT_NEAR(500, s[0].centroid.z, 1e-9);
    EXPECT_NEAR(Ix, s[0].mom[0], 1e-9 * Ix);
    EXPECT_NEAR(Iy, s[0].mom[1], 1e-9 * Iy);
    EXPECT_NEAR(Iz, s[0].mom[2], 1e-9 * Iz);
    // Moments at unit density: cm⁵ to m⁵.
    const std::string printed = "\n实体体积:" + Three(V * 1e-6) + " m3\nX轴惯性矩:" + Three(Ix * 1e-10) +
                                " m5\nY轴惯性矩:" + Three(Iy * 1e-10) + " m5\nZ轴惯性矩:" + Three(Iz * 1e-10) +
                                " m5\nX轴回转半径:" + Three(std::sqrt(Ix / V) * 0.01) + " m\nY轴回转半径:" +
                                Three(std::sqrt(Iy / V) * 0.01) + " m\nZ轴回转半径:" + Three(std::sqrt(Iz / V) * 0.01) +
                                " m";
    EXPECT_TRUE(Printed(printed)) << TranscriptUtf8();
}

TEST_F(CapBeamSolidsTest, ARerunReplacesOnlyItsOwnSolid) {
    OpenDemo();
    AcDbObjectId line;
    AppendToModelSpace(line, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    RunT();
    RunT();
    EXPECT_EQ(1, GroupEntityIds("CapBeamSolid3").length());
    EXPECT_EQ(2u, ModelSpace().size()) << "the line and one solid";
    RunInvertedT();
    RunT();
    EXPECT_EQ(1, GroupEntityIds("CapBeamSolid3").length());
    EXPECT_EQ(1, GroupEntityIds("CapBeamSolid4").length());
    EXPECT_EQ(3u, ModelSpace().size()) << "the line and the two solids side by side";
}

// The wedge an end chamfer B2 long and H5 high cuts from the inverted T: (B2 / H5) times the
// integral of A(t) over t from 0 to H5, A(t) the section's area below t; the bottom flange widens
// from W2 to W over H4, then stands W wide.
double InvertedTWedge(double W, double W2, double H4, double B2, double H5) {
    auto below = [&](double h) { return W2 * h * h / 2 + (W - W2) * h * h * h / (6 * H4); };  // h ≤ H4
    if (H5 <= H4) return B2 / H5 * below(H5);
    const double over = H5 - H4;
    return B2 / H5 * (below(H4) + (W + W2) / 2 * H4 * over + W * over * over / 2);
}

TEST_F(CapBeamSolidsTest, InvertedTSections) {
    // The demo's inverted T: 1150 long, stem 100 wide and 60 high, flange 220 wide, bottom 200, ledges
    // 120 over the bottom, faces 90 high, chamfers 100 × 50.
    const double B1 = 1150, W1 = 100, W2 = 200, W = 220, H1 = 120, H2 = 60, H4 = 90, B2 = 100;
    struct Case {
        const char* what;
        double H3, H5;
    };
    const Case cases[] = {
        {"the demo cap", 120, 50},
        {"the right ledge 20 below the left", 100, 50},
        {"a chamfer higher than the faces cuts into the full width", 120, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char sql[256];
        std::snprintf(sql, sizeof sql, "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [帽梁高度H3]=%g, [抹角高度H5]=%g;\n",
                      c.H3, c.H5);
        OpenDemo(sql);
        ClearTranscript();
        RunInvertedT();
        const double area = W1 * H2 + W * (H1 - H4) - (W - W1) / 2 * (H1 - c.H3) + (W + W2) / 2 * H4;
        const double volume = area * B1 - 2 * InvertedTWedge(W, W2, H4, B2, c.H5);
        std::vector<Props> s = Solids("CapBeamSolid4");
        ASSERT_EQ(1u, s.size());
        EXPECT_NEAR(volume, s[0].volume, 1e-9 * volume);
        EXPECT_TRUE(Printed("实体体积:" + Three(volume * 1e-6) + " m3")) << TranscriptUtf8();
        // The right ledge's outer corner stands H3 over the bottom.
        Opened<AcDb3dSolid> solid(GroupEntityIds("CapBeamSolid4")[0]);
        ASSERT_TRUE(solid);
        bool corner = false;
        for (const AcGePoint3d& v : solid->body().vertices) corner |= v.x == W && std::fabs(v.y - (c.H3 - H1)) < 1e-9;
        EXPECT_TRUE(corner);
        EXPECT_TRUE(s[0].extents.maxPoint().isEqualTo(AcGePoint3d(W, H2, B1)));
    }
}

TEST_F(CapBeamSolidsTest, TheFirstOfTwoRowsOfOneName) {
    OpenDemo("INSERT INTO [双柱墩帽梁钢筋布置信息表] SELECT * FROM [双柱墩帽梁钢筋布置信息表];\n"
             "UPDATE [双柱墩帽梁钢筋布置信息表] SET [帽梁长度]=500 WHERE rowid = (SELECT MAX(rowid) FROM "
             "[双柱墩帽梁钢筋布置信息表]);\n");
    RunT();
    std::vector<Props> s = Solids("CapBeamSolid3");
    ASSERT_EQ(1u, s.size());
    EXPECT_NEAR(1150, s[0].extents.maxPoint().z, 1e-9);
}

// A size no beam has is named, and no solid is swept: a height of -1 gave a solid of 2.295 m³.
TEST_F(CapBeamSolidsTest, SizesNoBeamHasAreNamed) {
    const struct {
        void (*command)();
        const char* cap;
        const char* set;
        const char* column;
    } cases[] = {
        {CBSLD3, "1号墩帽梁(T形)", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [帽梁高度]=-1", "帽梁高度"},
        {CBSLD3, "1号墩帽梁(T形)", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [帽梁长度]=0", "帽梁长度"},
        {CBSLD3, "1号墩帽梁(T形)", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [襟边宽度]=-1", "襟边宽度"},
        {CBSLD3, "1号墩帽梁(T形)", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [抹角高度]=200", "抹角高度"},
        {CBSLD3, "1号墩帽梁(T形)", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [抹角长度]=-1", "抹角长度"},
        {CBSLD4, "1号墩帽梁(倒T)", "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [帽梁高度H1]=-1", "帽梁高度H1"},
        {CBSLD4, "1号墩帽梁(倒T)", "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [帽梁长度B1]=0", "帽梁长度B1"},
        {CBSLD4, "1号墩帽梁(倒T)", "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [抹角长度B2]=-1", "抹角长度B2为-1，不能小于0"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.set);
        OpenDemo(std::string(k.set) + ";\n");
        ClearTranscript();
        const std::size_t boxes = MessageBoxes().size();
        Answers(std::string("@dialog 1098:select=\"") + k.cap + "\" OK\n");
        k.command();
        ASSERT_EQ(MessageBoxes().size(), boxes + 1);
        EXPECT_NE(MessageBoxes().back().find("数据错误"), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find(k.cap), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find(k.column), std::string::npos) << MessageBoxes().back();
        EXPECT_FALSE(Printed("实体体积"));
        EXPECT_TRUE(ModelSpace().empty());
    }
    // A section no beam has (a bottom wider than the beam) is said as the sheets say it, naming both
    // widths.
    OpenDemo("UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [帽梁底宽W2]=230;\n");
    ClearTranscript();
    const std::size_t boxes = MessageBoxes().size();
    RunInvertedT();
    ASSERT_EQ(MessageBoxes().size(), boxes + 1);
    for (const char* part : {"结构尺寸不合理,请检查!", "帽梁底宽W2为230，大于帽梁全宽W 220"})
        EXPECT_NE(MessageBoxes().back().find(part), std::string::npos) << MessageBoxes().back();
    EXPECT_TRUE(ModelSpace().empty());
}

// A row holding the name and the sizes draws its solid: the covers, diameters, pitches and counts no
// solid uses may be empty.
TEST_F(CapBeamSolidsTest, ARowOfTheSizesAloneDrawsItsSolid) {
    const struct {
        void (*command)();
        const char* cap;
        const char* sql;
        const char* group;
    } cases[] = {
        {CBSLD3, "1号墩帽梁(T形)",
         "UPDATE [双柱墩帽梁钢筋布置信息表] SET [上缘保护层]=NULL, [下缘保护层]=NULL, [边缘保护层]=NULL, [间距]=NULL,"
         " [上缘骨架钢筋直径]=NULL, [箍筋直径]=NULL, [跨中箍筋间距]=NULL, [根数]=NULL, [箍筋肢数]=NULL, [骨架片数]=NULL",
         "CapBeamSolid3"},
        {CBSLD4, "1号墩帽梁(倒T)",
         "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [上缘保护层]=NULL, [下缘保护层]=NULL, [直径]=NULL,"
         " [柱顶箍筋间距]=NULL, [上缘非骨架筋直径]=NULL, [箍筋肢数]=NULL, [骨架片数]=NULL",
         "CapBeamSolid4"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.cap);
        OpenDemo(std::string(k.sql) + ";\n");
        ClearTranscript();
        Answers(std::string("@dialog 1098:select=\"") + k.cap + "\" OK\n");
        k.command();
        EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
        EXPECT_TRUE(Printed("实体体积")) << TranscriptUtf8();
        EXPECT_EQ(Solids(k.group).size(), 1u);
    }
}

TEST_F(CapBeamSolidsTest, AMissingTableOrACancelledChoice) {
    struct Case {
        void (*command)();
        const char* table;
        const char* says;
    };
    const Case cases[] = {
        {CBSLD3, "双柱墩帽梁钢筋布置信息表", "没有建立双柱墩帽梁钢筋布置信息。"},
        {CBSLD4, "倒T形截面双柱墩帽梁钢筋布置信息表", "没有建立倒T形截面双柱墩帽梁钢筋布置信息。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        OpenDemo(std::string("DROP TABLE [") + c.table + "];\n");
        ClearTranscript();
        c.command();
        EXPECT_TRUE(Printed(c.says)) << TranscriptUtf8();
        EXPECT_TRUE(ModelSpace().empty());
        OpenDemo();
        ClearTranscript();
        Answers("@dialog CANCEL\n");
        c.command();
        EXPECT_TRUE(ModelSpace().empty());
        EXPECT_FALSE(Printed("没有建立"));
    }
}

TEST_F(CapBeamSolidsTest, TheRebarSheetsConcreteIsTheSolids) {
    OpenDemo();
    std::vector<DoubleColumnCapBeamRecord> rows;
    ASSERT_TRUE(ReadAllRows(g_ProjectDatabase, rows));
    ASSERT_FALSE(rows.empty());
    struct Case {
        const char* what;
        void (*change)(DoubleColumnCapBeamRecord&);
    };
    const Case cases[] = {
        {"the demo cap", [](DoubleColumnCapBeamRecord&) {}},
        {"the sheet's own example", [](DoubleColumnCapBeamRecord& r) {
             r.L = 1000, r.TopWidth = 200, r.BottomWidth = 120, r.Ledge = 20, r.H = 150, r.ChamferLength = 50,
             r.ChamferHeight = 50;
         }},
        {"no chamfer", [](DoubleColumnCapBeamRecord& r) { r.ChamferLength = 0; }},
        {"a web wider than the flange's underside", [](DoubleColumnCapBeamRecord& r) { r.BottomWidth = 200; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DoubleColumnCapBeamRecord row = rows.front();
        c.change(row);
        std::unique_ptr<AcDb3dSolid> solid(BuildCapBeamSolid(TCapBeamSolidShape(row)));
        ASSERT_TRUE(solid);
        EXPECT_NEAR(TCapBeamVolume(row), PropsOf(*solid).volume * 1e-6, 1e-9);
    }
}

}  // namespace
