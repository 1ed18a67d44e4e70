/*
 * Builds the records and SQL rows that the hollow-slab tests draw from. The edge slab starts as a
 * copy of the middle one, so a changed shared size moves both, while the rows repeat the sizes by
 * hand.
 */
#include "tests/superstructure/slab_fixture.h"

SlabDimensions DemoMiddleSlab() {
    SlabDimensions s("中板16");
    s.SlabLength = 1596;
    s.DistToBearing = 30;
    s.SlabPitch = 90;
    s.KeyHoleDiameter = 20;
    s.Height = 80;
    s.BottomWidth = 99;
    // The underside less the joint recess on both sides: 99 - 5 - 5 = 89.
    s.TopWidth = 89;
    s.JointTopWidth = 5;
    s.JointTopHeight = 10;
    s.JointBotWidth = 5;
    s.JointBotHeight = 30;
    s.JointToeHeight = 10;
    s.CavityType = "竖直圆端形";
    s.CavityNum = 2;
    s.CavityDist = 40;
    s.CavityWidth = 32;
    // The straight part only: two arcs of radius 16 make the cavity 16 + 32 = 48 high.
    s.CavityHeight = 16;
    s.DimensionScale = 1.0;
    return s;
}

SlabDimensions DemoEdgeSlab() {
    SlabDimensions s = DemoMiddleSlab();
    s.SlabType = "边板16";
    // One joint recess off and the cantilever on: 99 - 5 + 25 = 119.
    s.TopWidth = 119;
    // The cantilever's underside lies at 80 - 18 = 62 at its tip and 62 - 12 = 50 at its root.
    s.SuspendEndHeight = 18;
    s.SuspendHeight = 12;
    s.SuspendWidth = 25;
    return s;
}

// Only the pier rows name their columns; the other values must follow their table's column order.
const char* const kSlabProject =
    "INSERT INTO [一般信息表] VALUES ('测试桥', '', '', 'K', '整体式', '全桥', '按竖曲线计算', '按长度分配', '', '', "
    "6.0, 3.0, 3.0, 0.0, 0, 0, 0);\n"
    "INSERT INTO [上构布置明细表] VALUES (1, '装配式简支空心板桥', 16.0), (2, '装配式简支空心板桥', 16.0), "
    "(3, '装配式简支空心板桥', 16.0);\n"
    "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake) VALUES (0, 100.0), (1, 116.0), (2, 132.0), "
    "(3, 148.0);\n"
    "INSERT INTO [竖曲线资料表] VALUES (0, 50.0, 0), (1000, 50.0, 0);\n"
    "INSERT INTO [空心板布置信息表] VALUES (1, 6, 100.0, 2.0, '中板16', '边板16'), (2, 6, 100.0, 2.0, '中板16', "
    "'边板16'), (3, 6, 100.0, 2.0, '中板16', '边板16');\n"
    "INSERT INTO [中板尺寸信息表] VALUES ('中板16', 1596.0, 30.0, 90.0, 20.0, 80.0, 99.0, 89.0, 5.0, 10.0, 5.0, 30.0, "
    "10.0, '竖直圆端形', 2, 40.0, 32.0, 16.0, 0.0, 0.0, 0.0, 0.0);\n"
    "INSERT INTO [边板尺寸信息表] VALUES ('边板16', 1596.0, 30.0, 90.0, 20.0, 80.0, 99.0, 119.0, 5.0, 10.0, 5.0, 30.0, "
    "10.0, 18.0, 12.0, 25.0, '竖直圆端形', 2, 40.0, 32.0, 16.0, 0.0, 0.0, 0.0, 0.0);\n";
