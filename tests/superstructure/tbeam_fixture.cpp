#include "tests/superstructure/tbeam_fixture.h"

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "platform/db/dimension.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"

TBeamDimensions DemoMiddleBeam() {
    TBeamDimensions b("T20中梁");
    b.TBeamLength = 1996;
    b.DistToBearing = 35;
    b.TBeamPitch = 90;
    b.DistToChangeSect = 150;
    b.ChangeSectLength = 100;
    b.DiaphragmNum = 5;
    b.DistToDiaphragm = 35;
    b.DiaphragmTopPly = 18;
    b.DiaphragmBotPly = 16;
    b.TopWidth = 160;
    b.TBeamHeight = 150;
    b.EndFlangePly = 16;
    b.CenterFlangePly = 18;
    b.RootFlangePly = 25;
    b.FlangeWidth = 40;
    b.DiaphragmWidth = 120;
    b.DiaphragmHeight = 120;
    b.DiaphragmDim_P = 40;
    b.DiaphragmDim_Q = 30;
    b.DiaphragmDim_R = 20;
    b.DiaphragmDim_S = 20;
    b.DiaphragmDim_T = 15;
    b.DiaphragmDim_U = 15;
    b.DiaphragmDim_V = 10;
    b.DiaphragmDim_W = 10;
    b.BotFlangeHeight1 = 25;
    b.ToeHeight1 = 10;
    b.BottomWidth1 = 50;
    b.WebWidth1 = 18;
    b.BotFlangeHeight2 = 25;
    b.ToeHeight2 = 10;
    b.BottomWidth2 = 60;
    b.WebWidth2 = 20;
    b.DimensionScale = 1.0;
    return b;
}

TBeamDimensions DemoEdgeBeam() {
    TBeamDimensions b = DemoMiddleBeam();
    b.TBeamType = "T20边梁";
    b.TopWidth = 120;
    b.TopWidth2 = 80;
    b.FlangeWidth = 80;
    b.FlangeWidth2 = 40;
    return b;
}

const char* const kTBeamProject =
    "INSERT INTO [一般信息表] VALUES ('测试桥', '', '', 'K', '整体式', '全桥', '按竖曲线计算', '按长度分配', '', '', "
    "12.0, 6.0, 6.0, 0.0, 0, 0, 0);\n"
    "INSERT INTO [上构布置明细表] VALUES (1, '装配式简支T梁桥', 20.0), (2, '装配式简支T梁桥', 20.0);\n"
    "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake) VALUES (0, 100.0), (1, 120.0), (2, 140.0);\n"
    "INSERT INTO [竖曲线资料表] VALUES (0, 50.0, 0), (1000, 50.0, 0);\n"
    "INSERT INTO [T梁布置信息表] VALUES (1, 5, 240.0, 2.0, 'T20中梁', 'T20边梁'), "
    "(2, 5, 240.0, 2.0, 'T20中梁', 'T20边梁');\n"
    "INSERT INTO [中梁尺寸信息表] VALUES ('T20中梁', 1996.0, 35.0, 90.0, 150.0, 100.0, 5, 35.0, 18.0, 16.0, 160.0, "
    "150.0, 16.0, 18.0, 25.0, 40.0, 120.0, 120.0, 40.0, 30.0, 20.0, 20.0, 15.0, 15.0, 10.0, 10.0, 25.0, 10.0, 50.0, "
    "18.0, 25.0, 10.0, 60.0, 20.0);\n"
    "INSERT INTO [边梁尺寸信息表] VALUES ('T20边梁', 1996.0, 35.0, 90.0, 150.0, 100.0, 5, 35.0, 18.0, 16.0, 120.0, "
    "80.0, 150.0, 16.0, 18.0, 25.0, 80.0, 40.0, 120.0, 120.0, 40.0, 30.0, 20.0, 20.0, 15.0, 15.0, 10.0, 10.0, 25.0, "
    "10.0, 50.0, 18.0, 25.0, 10.0, 60.0, 20.0);\n";

void TBeamTest::SetUp() {
    SuperstructureTest::SetUp();
    CreateLayer("虚线", "Continuous", 6);
    CreateLayer("点划线", "Continuous", 7);
    g_DrawingParameters.DimTextStyle = "注释文字";
}

std::vector<DrawnDimension> TBeamTest::GroupDimensions(const char* group) const {
    std::vector<DrawnDimension> found;
    for (AcDbObjectId id : GroupEntityIds(group)) {
        Opened<AcDbRotatedDimension> dim(id);
        if (!dim) continue;
        DrawnDimension d;
        d.first = dim->xLine1Point();
        d.second = dim->xLine2Point();
        d.line = dim->dimLinePoint();
        d.rotation = dim->rotation();
        d.oblique = dim->oblique();
        d.text = dim->dimensionText();
        d.measurement = dim->measurementValue();
        found.push_back(d);
    }
    return found;
}

std::vector<std::string> TBeamTest::GroupTexts(const char* group) const {
    std::vector<std::string> texts;
    for (AcDbObjectId id : GroupEntityIds(group)) {
        Opened<AcDbText> text(id);
        if (text) texts.push_back(text->textString());
    }
    return texts;
}

std::vector<DrawnPolyline> TBeamTest::OnLayer(const char* group, const char* layer) const {
    std::vector<DrawnPolyline> lines;
    for (const DrawnPolyline& p : GroupPolylines(group))
        if (p.layer == layer) lines.push_back(p);
    return lines;
}

void ExpectPoint(const AcGePoint3d& p, double x, double y, double tolerance) {
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
}
