// A small project of piers on a straight route, for the assembly and view tests: a flat profile at
// 10.000 and flat ground at 5.000 from stake 0 to 1000, the route along the drawing's +x (survey
// azimuth 0, plan frame at the origin), no crossfall.
//
//   pier 1 at 500: 1类墩帽, 圆形截面柱式墩身, 系梁, 单排桩基础, gradient 2 %
//   pier 2 at 600: 1类墩帽, 圆形截面柱式墩身, no connection, 单排桩基础
//   pier 3 at 700: only 单排桩基础 (the piles serve as columns)
//   pier 4 at 800: as pier 1 without its cap row
//
// Each: BelowGroundDepth 200, DeckToCapTop 150, square, BriCntrToCapX 0: cap top 8.500, pier
// height 550. Cap 1000 × 180 × 150 with chamfers 50/30/20 and blocks 30 thick, 20 high, 20 from the
// ends; two columns D 120 at 600 (stored height 400); tie beam 100 × 120; two piles D 150, 2000 long
// at 600.
#pragma once

inline const char* const kPierRows = R"sql(
INSERT INTO [一般信息表] (LeftOrRight, 高程计算方法, Dist1, Dist2, Dist3) VALUES ('全桥', '按竖曲线计算', 0, 0, 0);
INSERT INTO [竖曲线资料表] VALUES (0, 10.0, 0), (1000, 10.0, 0);
INSERT INTO [地形资料表] VALUES (0, 5.0), (1000, 5.0);
INSERT INTO [平曲线资料表] VALUES (0, '直线', '右偏', 0, 0, 0, 1000, 0, 0, 0, 0, 1000, 0);
INSERT INTO [下构布置信息表] VALUES (1, 500, '1类墩帽', '圆形截面柱式墩身', '系梁', '单排桩基础', 200, 150, 90, 2, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO [下构布置信息表] VALUES (2, 600, '1类墩帽', '圆形截面柱式墩身', '无', '单排桩基础', 200, 150, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO [下构布置信息表] VALUES (3, 700, '无', '无', '无', '单排桩基础', 200, 150, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO [下构布置信息表] VALUES (4, 800, '1类墩帽', '圆形截面柱式墩身', '系梁', '单排桩基础', 200, 150, 90, 2, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO [①类帽梁信息表] VALUES (1, 1000, 180, 150, 50, 30, 20, 30, 20, 20, 20);
INSERT INTO [①类帽梁信息表] VALUES (2, 1000, 180, 150, 50, 30, 20, 30, 20, 20, 20);
INSERT INTO [圆形截面柱式墩身信息表] VALUES (1, 2, 120, 400, 600);
INSERT INTO [圆形截面柱式墩身信息表] VALUES (2, 2, 120, 400, 600);
INSERT INTO [圆形截面柱式墩身信息表] VALUES (4, 2, 120, 400, 600);
INSERT INTO [系梁信息表] VALUES (1, 100, 120);
INSERT INTO [系梁信息表] VALUES (4, 100, 120);
INSERT INTO [单排桩基础信息表] VALUES (1, 2, 150, 2000, 600);
INSERT INTO [单排桩基础信息表] VALUES (2, 2, 150, 2000, 600);
INSERT INTO [单排桩基础信息表] VALUES (3, 2, 150, 2000, 600);
INSERT INTO [单排桩基础信息表] VALUES (4, 2, 150, 2000, 600);
)sql";
