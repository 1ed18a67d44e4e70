-- 清水河大桥: a demonstration project. A five-span highway bridge, K12+400 to K12+530:
-- two simply supported 20 m T-beam spans, then a three-span 30 m continuous constant-depth box
-- girder; piers of two circular columns with a cap beam and a tie beam on bored piles, rib-plate
-- abutments on piles. The route runs straight, then along a 60 m clothoid into a 600 m right-hand
-- curve, so the bridge lies partly on the curve; the profile has an 8000 m crest curve over the bridge.
-- Stakes, coordinates and elevations in metres; member sizes in centimetres.

INSERT INTO [一般信息表] VALUES ('清水河大桥', 'G318线清水至雅安段改建工程', '四川省交通勘察设计研究院', 'K', '整体式', '全桥', '按竖曲线计算', '按长度分配', '清水镇', '雅安市', 12.0, 6.0, 6.0, 0.0, 6.0, 6.0, 0.0);

-- horizontal alignment: straight, clothoid, circular curve
INSERT INTO [平曲线资料表] VALUES (12000.000, '直线', '右偏', 0.000, 0.000, 0.000000, 420.000, 0.785398163, 0.785398163, 3456000.0000, 512000.0000, 3456296.9848, 512296.9848);
INSERT INTO [平曲线资料表] VALUES (12420.000, '缓和曲线', '右偏', 0.000, 600.000, 189.736660, 60.000, 0.785398163, 0.835398163, 3456296.9848, 512296.9848, 3456338.6937, 512340.1076);
INSERT INTO [平曲线资料表] VALUES (12480.000, '圆曲线', '右偏', 600.000, 600.000, 0.000000, 220.000, 0.835398163, 1.202064830, 3456338.6937, 512340.1076, 3456453.4266, 512526.3776);

-- vertical profile: +1.0% then -1.5%, crest curve R 8000 m (tangent 100 m) centred on K12+450
INSERT INTO [竖曲线资料表] VALUES (11800.0, 100.000, 0.0), (12450.0, 106.500, 8000.0), (13100.0, 96.750, 0.0);

-- ground line across the 清水河 valley, its bed lowest in span 4
INSERT INTO [地形资料表] VALUES
  (12380.0, 99.60),
  (12390.0, 99.10),
  (12400.0, 98.40),
  (12410.0, 97.20),
  (12420.0, 95.90),
  (12430.0, 94.80),
  (12440.0, 93.90),
  (12450.0, 93.20),
  (12460.0, 92.70),
  (12470.0, 92.20),
  (12480.0, 91.70),
  (12490.0, 92.10),
  (12500.0, 93.30),
  (12510.0, 95.00),
  (12520.0, 96.60),
  (12530.0, 98.10),
  (12540.0, 99.00),
  (12550.0, 99.70);

-- deck crossfall (per cent, positive where the deck rises to the right, so a crown is left +, right -):
-- crowned 2 % each way on the straight, superelevated 3 % toward the centre of the right-hand 600 m
-- curve (falling to the right across the whole deck); the change is made along the clothoid
INSERT INTO [桥面横坡资料表] VALUES (12380.0, 12420.0, 2.0, -2.0), (12480.0, 12560.0, -3.0, -3.0);

-- deck elevation points: stake, then offsets across the deck (m, + right)
INSERT INTO [桥面高程计算点信息表] VALUES
  (12400.0, -6.0, -3.0, 0.0, 3.0, 6.0),
  (12420.0, -6.0, -3.0, 0.0, 3.0, 6.0),
  (12440.0, -6.0, -3.0, 0.0, 3.0, 6.0),
  (12470.0, -6.0, -3.0, 0.0, 3.0, 6.0),
  (12500.0, -6.0, -3.0, 0.0, 3.0, 6.0),
  (12530.0, -6.0, -3.0, 0.0, 3.0, 6.0);

-- drawings
INSERT INTO [图形布置信息表] VALUES ('桥型布置图', 'Draw1', '桥型布置图', 'A3', 800.0, 400.0, '图标1', '不绘制', 42.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, '');
INSERT INTO [图形布置信息表] VALUES ('T梁一般构造图(1)', 'Draw2', '上构一般构造图', 'A3', 50.0, 25.0, '图标1', '不绘制', 42.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, '');
INSERT INTO [图形布置信息表] VALUES ('箱梁一般构造图(3)', 'Draw3', '上构一般构造图', 'A3', 100.0, 50.0, '图标1', '不绘制', 42.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, '');
INSERT INTO [图形布置信息表] VALUES ('桥墩一般构造图(1,2,3,4号)', 'Draw4', '下构一般构造图', 'A3', 100.0, 100.0, '图标1', '不绘制', 42.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, '');
INSERT INTO [图形布置信息表] VALUES ('桥台一般构造图(0号)', 'Draw5', '下构一般构造图', 'A3', 150.0, 150.0, '图标1', '不绘制', 42.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, '');

-- substructure: abutment 0, piers 1 to 4, abutment 5 (stake m, depths cm, angles degrees). The cap
-- tops lie under the deck by the girder, the 10 cm pavement and the bearings and pads: 1.80 m under
-- the 1.5 m T-beams (a level cap under the crowned deck leaves the edge beams 10.4 cm for their
-- bearings, the middle one 20 cm), 2.05 m under the 1.8 m box girder (pier 2 carries both)
INSERT INTO [下构布置信息表] VALUES (0, 12400.000, '1类台帽', '肋板式台身', '1类承台', '单排桩基础', 250.0, 180.0, 90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO [下构布置信息表] VALUES (1, 12420.000, '1类墩帽', '圆形截面柱式墩身', '系梁', '单排桩基础', 300.0, 180.0, 90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO [下构布置信息表] VALUES (2, 12440.000, '1类墩帽', '圆形截面柱式墩身', '系梁', '单排桩基础', 300.0, 205.0, 90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO [下构布置信息表] VALUES (3, 12470.000, '1类墩帽', '圆形截面柱式墩身', '系梁', '单排桩基础', 300.0, 205.0, 90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO [下构布置信息表] VALUES (4, 12500.000, '1类墩帽', '圆形截面柱式墩身', '系梁', '单排桩基础', 300.0, 205.0, 90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO [下构布置信息表] VALUES (5, 12530.000, '1类台帽', '肋板式台身', '1类承台', '单排桩基础', 250.0, 205.0, 90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);

-- cap beams of the piers (L, B, H, cL, cH, cW, t, hB, eL, eR) and of the abutments (a1 … a20): 1200
-- long, 170 wide, 120 high; ear walls 50 thick running 250 behind the cap's rear face, 220 (abutment 5:
-- 250) high at their free end and 60 over the cap's bottom there, full depth over the last 50 (a4, the
-- back wall's thickness), so 160 (190) above the cap's top at the back wall; the back wall 50 thick
-- and 160 (190) high, its corbel 1100 long, 40 deep, 30 high at its face and dropping 30 under it,
-- 35 below the wall's top
INSERT INTO [①类帽梁信息表] VALUES (1, 1150.0, 180.0, 150.0, 100.0, 50.0, 25.0, 30.0, 20.0, 25.0, 25.0);
INSERT INTO [①类帽梁信息表] VALUES (2, 1150.0, 180.0, 150.0, 100.0, 50.0, 25.0, 30.0, 20.0, 25.0, 25.0);
INSERT INTO [①类帽梁信息表] VALUES (3, 1150.0, 180.0, 150.0, 100.0, 50.0, 25.0, 30.0, 20.0, 25.0, 25.0);
INSERT INTO [①类帽梁信息表] VALUES (4, 1150.0, 180.0, 150.0, 100.0, 50.0, 25.0, 30.0, 20.0, 25.0, 25.0);
INSERT INTO [桩柱式、肋板式桥台帽梁信息表] VALUES (0, 1200.0, 170.0, 120.0, 50.0, 250.0, 50.0, 220.0, 60.0, '左右有耳墙', 30.0, 40.0, 25.0, 25.0, 50.0, 160.0, 1100.0, 40.0, 30.0, 50.0, 35.0);
INSERT INTO [桩柱式、肋板式桥台帽梁信息表] VALUES (5, 1200.0, 170.0, 120.0, 50.0, 250.0, 50.0, 250.0, 60.0, '左右有耳墙', 30.0, 40.0, 25.0, 25.0, 50.0, 190.0, 1100.0, 40.0, 30.0, 50.0, 35.0);

-- bodies: two 120 cm columns per pier, as high as the placement leaves them under the cap (the
-- drawings write that height back); at each abutment two rib plates 600 apart, 100 long along the
-- bridge at their top and 80 thick, their rear face 4 : 1, as high as leaves the pile cap's underside
-- BelowGroundDepth (2.50 m) under the ground
INSERT INTO [圆形截面柱式墩身信息表] VALUES (1, 2, 120.0, 969.377, 600.0);
INSERT INTO [圆形截面柱式墩身信息表] VALUES (2, 2, 120.0, 1144.378, 600.0);
INSERT INTO [圆形截面柱式墩身信息表] VALUES (3, 2, 120.0, 1305.003, 600.0);
INSERT INTO [圆形截面柱式墩身信息表] VALUES (4, 2, 120.0, 1174.378, 600.0);
INSERT INTO [肋板式台身信息表] VALUES (0, 2, 100.0, 544.4, 80.0, 600.0, 90.0, 4.0);
INSERT INTO [肋板式台身信息表] VALUES (5, 2, 100.0, 492.5, 80.0, 600.0, 90.0, 4.0);

-- tie beams between the columns (b, Hb) and the abutment pile caps (L, B, H, skew)
INSERT INTO [系梁信息表] VALUES (1, 100.0, 120.0);
INSERT INTO [系梁信息表] VALUES (2, 100.0, 120.0);
INSERT INTO [系梁信息表] VALUES (3, 100.0, 120.0);
INSERT INTO [系梁信息表] VALUES (4, 100.0, 120.0);
INSERT INTO [①类承台信息表] VALUES (0, 1200.0, 250.0, 150.0, 90.0);
INSERT INTO [①类承台信息表] VALUES (5, 1200.0, 250.0, 150.0, 90.0);

-- bored piles: count, diameter, length, spacing (cm)
INSERT INTO [单排桩基础信息表] VALUES (0, 3, 150.0, 2400.0, 450.0);
INSERT INTO [单排桩基础信息表] VALUES (1, 2, 150.0, 2600.0, 600.0);
INSERT INTO [单排桩基础信息表] VALUES (2, 2, 150.0, 2800.0, 600.0);
INSERT INTO [单排桩基础信息表] VALUES (3, 2, 150.0, 3000.0, 600.0);
INSERT INTO [单排桩基础信息表] VALUES (4, 2, 150.0, 2800.0, 600.0);
INSERT INTO [单排桩基础信息表] VALUES (5, 3, 150.0, 2400.0, 450.0);

-- pile rebar (D 150; piers 1 and 3 with longer and shorter main bars and a bare foot) and the
-- circular columns' rebar of piers 1 to 4
INSERT INTO [桩基础钢筋布置信息表] VALUES (0, 3, 150.0, 2400.0, 10.0, 0.0, 28.0, 24, 7.0, 15.0, 16.0, 22.0, 16.0, 10.0, 500.0, 10.0, 20.0, 10.0, 2, 1, 2, 2, 1);
INSERT INTO [桩基础钢筋布置信息表] VALUES (1, 2, 150.0, 2600.0, 300.0, 800.0, 28.0, 24, 7.0, 0.0, 16.0, 22.0, 16.0, 10.0, 500.0, 10.0, 20.0, 10.0, 2, 1, 2, 2, 1);
INSERT INTO [桩基础钢筋布置信息表] VALUES (2, 2, 150.0, 2800.0, 10.0, 0.0, 28.0, 24, 7.0, 0.0, 16.0, 22.0, 16.0, 10.0, 500.0, 10.0, 20.0, 10.0, 2, 1, 2, 2, 1);
INSERT INTO [桩基础钢筋布置信息表] VALUES (3, 2, 150.0, 3000.0, 300.0, 800.0, 28.0, 24, 7.0, 0.0, 16.0, 22.0, 16.0, 10.0, 500.0, 10.0, 20.0, 10.0, 2, 1, 2, 2, 1);
INSERT INTO [桩基础钢筋布置信息表] VALUES (4, 2, 150.0, 2800.0, 10.0, 0.0, 28.0, 24, 7.0, 0.0, 16.0, 22.0, 16.0, 10.0, 500.0, 10.0, 20.0, 10.0, 2, 1, 2, 2, 1);
INSERT INTO [桩基础钢筋布置信息表] VALUES (5, 3, 150.0, 2400.0, 10.0, 0.0, 28.0, 24, 7.0, 15.0, 16.0, 22.0, 16.0, 10.0, 500.0, 10.0, 20.0, 10.0, 2, 1, 2, 2, 1);
INSERT INTO [圆形截面柱式墩身钢筋布置信息表] VALUES (1, 2, 120.0, 969.377, 24, 25.0, 12.0, 12.0, 20.0, 10.0, 100.0, 100.0, 10.0, 20.0, 6.0, 10.0, 0.0, 2, 1, 1, 1, 2);
INSERT INTO [圆形截面柱式墩身钢筋布置信息表] VALUES (2, 2, 120.0, 1144.378, 24, 25.0, 12.0, 12.0, 20.0, 10.0, 100.0, 100.0, 10.0, 20.0, 6.0, 10.0, 0.0, 2, 1, 1, 1, 2);
INSERT INTO [圆形截面柱式墩身钢筋布置信息表] VALUES (3, 2, 120.0, 1305.003, 24, 25.0, 12.0, 12.0, 20.0, 10.0, 100.0, 100.0, 10.0, 20.0, 6.0, 10.0, 0.0, 2, 1, 1, 1, 2);
INSERT INTO [圆形截面柱式墩身钢筋布置信息表] VALUES (4, 2, 120.0, 1174.378, 24, 25.0, 12.0, 12.0, 20.0, 10.0, 100.0, 100.0, 10.0, 20.0, 6.0, 10.0, 0.0, 2, 1, 1, 1, 2);
-- A design variant the demo bridge does not build, for the rebar drawings of the other pier bodies: its
-- piers 1 to 4 as two 120 x 100 rectangular columns (piers 1 and 4 of one height, 2 and 3 of another),
-- and its piers 3 and 4 as a solid body tapering from 900 x 160 at the top to 980 x 200 at the bottom,
-- its vertical bars 80 (32 d) up into the cap.
INSERT INTO [矩形截面柱式墩身钢筋布置信息表] VALUES (1, 2, 120.0, 100.0, 980.0, 90.0, 80.0, 6, 16.0, 5, 16.0, 25.0, 20.0, 10.0, 10.0, 10.0, 40.0, 2, 2, 2, 1, 1);
INSERT INTO [矩形截面柱式墩身钢筋布置信息表] VALUES (2, 2, 120.0, 100.0, 1145.0, 90.0, 80.0, 6, 16.0, 5, 16.0, 25.0, 20.0, 10.0, 10.0, 10.0, 40.0, 2, 2, 2, 1, 1);
INSERT INTO [矩形截面柱式墩身钢筋布置信息表] VALUES (3, 2, 120.0, 100.0, 1145.0, 90.0, 80.0, 6, 16.0, 5, 16.0, 25.0, 20.0, 10.0, 10.0, 10.0, 40.0, 2, 2, 2, 1, 1);
INSERT INTO [矩形截面柱式墩身钢筋布置信息表] VALUES (4, 2, 120.0, 100.0, 980.0, 90.0, 80.0, 6, 16.0, 5, 16.0, 25.0, 20.0, 10.0, 10.0, 10.0, 40.0, 2, 2, 2, 1, 1);
INSERT INTO [矩形截面实体式墩身钢筋布置信息表] VALUES (3, 1, 900.0, 160.0, 980.0, 200.0, 1200.0, 80.0, 45, 10.0, 6, 10.0, -80.0, 25.0, 20.0, 12.0, 10.0, 15.0, 60.0, 3, 2, 2, 1, 1);
INSERT INTO [矩形截面实体式墩身钢筋布置信息表] VALUES (4, 1, 900.0, 160.0, 980.0, 200.0, 1200.0, 80.0, 45, 10.0, 6, 10.0, -80.0, 25.0, 20.0, 12.0, 10.0, 15.0, 60.0, 3, 2, 2, 1, 1);
-- The rib plates of abutments 0 and 5 (two each, as [肋板式台身信息表] has them: 80 wide across the
-- bridge, 100 thick along it at the top, the sloping face 4 : 1, 544.4 and 492.5 high): ribbed main,
-- side and front bars, plain stirrups; three spaces of 20 across the width and four of 20 across the
-- top thickness, 10 from the faces; six side bars 20 apart in the slope; stirrups at 15 in the plate,
-- the vertical bars 80 (32 d, seven stirrup spaces of 10 and 10) into the cap and the pile cap.
INSERT INTO [肋板式台身钢筋布置信息表] VALUES (0, 2, 544.4, 100.0, 4.0, 80.0, 3, 20.0, 36, 15.0, 7, 10.0, 4, 20.0, 6, 20.0, '', 'Φ25', 'Φ22', 'Φ25', 'φ10', 'φ12');
INSERT INTO [肋板式台身钢筋布置信息表] VALUES (0, 2, 544.4, 100.0, 4.0, 80.0, 3, 20.0, 36, 15.0, 7, 10.0, 4, 20.0, 6, 20.0, '', 'Φ25', 'Φ22', 'Φ25', 'φ10', 'φ12');
INSERT INTO [肋板式台身钢筋布置信息表] VALUES (5, 2, 492.5, 100.0, 4.0, 80.0, 3, 20.0, 32, 15.0, 7, 10.0, 4, 20.0, 6, 20.0, '', 'Φ25', 'Φ22', 'Φ25', 'φ10', 'φ12');
INSERT INTO [肋板式台身钢筋布置信息表] VALUES (5, 2, 492.5, 100.0, 4.0, 80.0, 3, 20.0, 32, 15.0, 7, 10.0, 4, 20.0, 6, 20.0, '', 'Φ25', 'Φ22', 'Φ25', 'φ10', 'φ12');

-- The ear walls of abutments 0 and 5 as their cap rows give them: 50 thick, square, 300 from the free
-- end to the back wall's front face (the cap's a5 250 and the back wall's 50); 220 (250) high at the
-- free end, 160 (190) above the 120 cap at the fixed end, full depth over the last 50; the lower rows
-- 50 (31 d) into the cap; hoops 8 x 15, a gap of 10, 8 x 20 to 5 inside the fixed end; rows 10 (12) x
-- 15, 4 x 20 and 40 to the bottom bar, 5 above the bottom; ribbed 16 bars and 12 hoops.
INSERT INTO [肋板式桥台耳墙钢筋布置信息表] VALUES (0, 50.0, 90.0, 300.0, 160.0, 120.0, 220.0, 50.0, 50.0, 8, 15.0, 8, 20.0, 10, 15.0, 4, 20.0, 10.0, 40.0, 2, 2, 2, 2, 2, 2, 16.0, 16.0, 16.0, 16.0, 12.0, 12.0);
INSERT INTO [肋板式桥台耳墙钢筋布置信息表] VALUES (5, 50.0, 90.0, 300.0, 190.0, 120.0, 250.0, 50.0, 50.0, 8, 15.0, 8, 20.0, 12, 15.0, 4, 20.0, 10.0, 40.0, 2, 2, 2, 2, 2, 2, 16.0, 16.0, 16.0, 16.0, 12.0, 12.0);

-- The back walls of abutments 0 and 5 between their ear walls, as their cap rows give them: 1100 long,
-- 50 thick, 160 (190) high, square; a corbel 40 deep, 30 high at its face, 35 below the top, its
-- underside dropping 30; bars la 50 (31 d) into the cap and lh 40 into the ear walls, two spaces
-- across the thickness, vertical bars at 20, rows 6 (7) x 20 and 1 (2) x 15, the lowest 20 (15) above
-- the cap; ribbed 16 and 12.
INSERT INTO [肋板式桥台背墙钢筋布置信息表] VALUES (0, 1100.0, 50.0, 160.0, 90.0, 40.0, 35.0, 30.0, 30.0, 50.0, 2, 0.0, 6, 20.0, 1, 15.0, 20.0, 40.0, 2, 2, 2, 2, 2, 16.0, 12.0, 12.0, 12.0, 12.0);
INSERT INTO [肋板式桥台背墙钢筋布置信息表] VALUES (5, 1100.0, 50.0, 190.0, 90.0, 40.0, 35.0, 30.0, 30.0, 50.0, 2, 0.0, 7, 20.0, 2, 15.0, 20.0, 40.0, 2, 2, 2, 2, 2, 16.0, 12.0, 12.0, 12.0, 12.0);

-- The approach slabs 1 and 2 as [桥头搭板信息表] gives them at the start and the end of the bridge: 800
-- long, 1200 wide, square, 30 thick; 40 spaces of the transverse bars, 60 of the longitudinal bars;
-- ribbed 16 below, ribbed 12 above, plain 12 ties.
INSERT INTO [桥头搭板钢筋布置信息表] VALUES (1, 800.0, 1200.0, 1200.0, 90.0, 90.0, 30.0, 40, 60, 2, 2, 2, 2, 1, 16.0, 12.0, 16.0, 12.0, 12.0);
INSERT INTO [桥头搭板钢筋布置信息表] VALUES (2, 800.0, 1200.0, 1200.0, 90.0, 90.0, 30.0, 40, 60, 2, 2, 2, 2, 1, 16.0, 12.0, 16.0, 12.0, 12.0);

-- tie-beam rebar of piers 1 to 4 (two columns D 120 at 600 on piles D 150, beam 100 × 120; N1 3 × 28
-- across and 4 × 26 high, ribbed 20, reaching 60 into the piles; N2 plain 8 every 20)
INSERT INTO [桥墩系梁钢筋布置信息表] VALUES (1, 2, 600.0, 100.0, 120.0, 120.0, 150.0, 60.0, 20.0, 3, 28.0, 4, 26.0, 2, 1, 20.0, 8.0);
INSERT INTO [桥墩系梁钢筋布置信息表] VALUES (2, 2, 600.0, 100.0, 120.0, 120.0, 150.0, 60.0, 20.0, 3, 28.0, 4, 26.0, 2, 1, 20.0, 8.0);
INSERT INTO [桥墩系梁钢筋布置信息表] VALUES (3, 2, 600.0, 100.0, 120.0, 120.0, 150.0, 60.0, 20.0, 3, 28.0, 4, 26.0, 2, 1, 20.0, 8.0);
INSERT INTO [桥墩系梁钢筋布置信息表] VALUES (4, 2, 600.0, 100.0, 120.0, 120.0, 150.0, 60.0, 20.0, 3, 28.0, 4, 26.0, 2, 1, 20.0, 8.0);
-- type-1 pile-cap rebar of abutments 0 and 5 (1200 × 250 × 150 on three piles D 150 at 450; N1 to
-- N4 ribbed 20, the side bars N5 and N6 ribbed 16)
INSERT INTO [一类承台钢筋布置信息表] VALUES (0, 1200.0, 250.0, 150.0, 3, 1, 450.0, 0.0, 150.0, 10.0, 15.0, 20.0, 20.0, 2, 2, 2, 2, 2, 2, 20.0, 20.0, 20.0, 20.0, 16.0, 16.0);
INSERT INTO [一类承台钢筋布置信息表] VALUES (5, 1200.0, 250.0, 150.0, 3, 1, 450.0, 0.0, 150.0, 10.0, 15.0, 20.0, 20.0, 2, 2, 2, 2, 2, 2, 20.0, 20.0, 20.0, 20.0, 16.0, 16.0);
-- stepped spread-footing rebar of footing 2, a spread-footing variant of pier 2 for the footing
-- rebar sheet (upper step 300 × 900 × 100 on a lower step projecting 50 all round, 80 high)
INSERT INTO [台阶状扩大基础钢筋布置信息表] VALUES (2, 300.0, 900.0, 50.0, 50.0, 100.0, 80.0, 20.0, 15.0, 20.0, 15.0, 20.0, 2, 2, 2, 2, 2, 2, 2, 1, 20.0, 20.0, 20.0, 20.0, 16.0, 20.0, 16.0, 10.0);
-- multi-column cap-beam rebar of the demo's pier caps ("1号墩帽梁": 1150 × 180 × 150, no step, chamfers
-- 100 × 50, stopper blocks 30 thick and 20 high 25 from the ends, two round columns D 120 at 600 with
-- the first 275 from the end, square to the bridge; covers 5; four plain 12 horizontal bars on each
-- face; ribbed 12 stirrups of four legs, 10 over the columns, 10 in the dense zones (3 and 3), 15 in
-- the cantilevers and 20 in the span; cages ABBA of ribbed 28 main bars, type A with two bent 25 bars
-- over both columns and short diagonal bars at both columns under them (in the cage's fourth layer
-- from the top, the bent bars' runs taking the second and the third: the bar bent further out runs
-- over the other at the top and under it at the bottom, so that neither passes through the other's
-- leg), type B with one bent bar)
INSERT INTO [墩台帽梁钢筋布置信息表] VALUES ('1号墩帽梁', 1150.0, 180.0, 150.0, 0.0, 0.0, 100.0, 50.0,
  30.0, 20.0, 25.0, 25.0, 0.0, 0.0, 0.0, 0.0, 600.0, 120.0, 120.0, 275.0, 90.0, 5.0, 5.0, 5.0, 20.0, 35.0,
  0.0, 28.0, 28.0, 12.0, 12.0, 0.0, 0.0, 20.0, 15.0, 10.0, 10.0, 2, 4, 4, 0, 3, 3, 3, '圆形', 'ABBA',
  'Ⅰ级', 'Ⅱ级', 'Ⅰ级', 'Ⅰ级',
  '25@-60,60,-60,60/3,2' || char(13) || char(10) || '25@-90,90,-90,90/2,3', '25@-75,75,-75,75/2,2', '', '',
  '25@-30/4,3|25@30/4,3' || char(13) || char(10) || '25@-30/4,3|25@30/4,3', '', '', '');
-- double-column T-section cap-beam rebar, a T-section variant of the demo's pier caps for the T cap
-- beam's rebar sheet ("1号墩帽梁(T形)": 1150 long, a flange 220 wide over a web 160 wide, ledges 20,
-- 150 high, chamfers 100 × 40; stopper blocks 30 thick and 20 high 25 from the ends; two round columns
-- D 120 at 600 with the first 275 from the end; covers 5 top and bottom, 10 at the sides; top bars
-- "8*25", bottom bars "7*20"; three cages 50 apart of ribbed 28 bars, each with one bent 25 bar over
-- both columns, 55 either side of each, and short diagonal bars at both columns under it (third
-- layer, 30 either side, their tails short of the bent bar's legs); four plain 12 side-bar
-- rows a face; ribbed 12
-- stirrups of four legs in the zones of the pier caps above; prestressed by two tendon types of two
-- tendons of seven 15.2 strands each, high over the columns and low between: N1 95 cm over the
-- bottom at the ends, 125 over the columns, 55 at mid-span, 60 cm either side of the centre line, N2
-- 25 to 30 cm lower and 25 cm either side)
INSERT INTO [双柱墩帽梁钢筋布置信息表] ([帽梁名称], [帽梁长度], [上缘宽度], [下缘宽度], [襟边宽度], [帽梁高度],
  [抹角长度], [抹角高度], [挡块厚度], [挡块高度], [挡块左襟边], [挡块右襟边], [立柱间距], [立柱顺桥向宽],
  [立柱横桥向宽], [左立柱距离], [上缘保护层], [下缘保护层], [边缘保护层], [最下层水平分布钢筋中心至帽梁底距离],
  [间距], [上缘骨架钢筋直径], [下缘骨架钢筋直径], [上缘非骨架筋直径], [下缘非骨架筋直径], [直径], [箍筋直径],
  [跨中箍筋间距], [悬臂箍筋间距], [箍筋加密间距], [柱顶箍筋间距], [骨架间距], [根数], [箍筋肢数],
  [边柱外侧箍筋加密个数], [边柱内侧箍筋加密个数], [中柱两侧箍筋加密个数], [骨架片数], [立柱形状],
  [上缘主筋布置方式], [下缘主筋布置方式], [等级], [箍筋等级], [骨架弯起钢筋位置], [骨架短斜筋位置],
  [公称直径], [公称面积], [每沿米重量], [波纹管直径], [张拉控制应力], [弹性模量], [管道摩阻系数], [工作长度],
  [钢束类型数], [梁端钢束横断面], [支点钢束横断面], [跨中钢束横断面], [钢束立面])
  VALUES ('1号墩帽梁(T形)', 1150.0, 220.0, 160.0, 20.0, 150.0, 100.0, 40.0, 30.0, 20.0, 25.0, 25.0, 600.0,
  120.0, 120.0, 275.0, 5.0, 5.0, 10.0, 20.0, 35.0, 28.0, 28.0, 28.0, 28.0, 12.0, 12.0, 20.0, 15.0, 10.0,
  10.0, 50.0, 4, 4, 3, 3, 3, 3, '圆形', '8*25', '7*20', 'Ⅰ级', 'Ⅱ级', '25@-55,55,-55,55/2,2',
  '25@-30/3,3|25@30/3,3' || char(13) || char(10) || '25@-30/3,3|25@30/3,3',
  15.2, 140.0, 1.101, 70.0, 1395.0, 195000.0, 0.25, 100.0, 2.0,
  '2*7@-60,60' || char(13) || char(10) || '2*7@-25,25',
  '2*7@-60,60' || char(13) || char(10) || '2*7@-25,25',
  '2*7@-60,60' || char(13) || char(10) || '2*7@-25,25',
  '0,95,0/275,125,800/575,55,600/875,125,800/1150,95,0' || char(13) || char(10) ||
  '0,65,0/275,100,800/575,30,600/875,100,800/1150,65,0');
-- double-column cap-beam rebar of inverted-T section, an inverted-T variant of the demo's pier caps
-- for its rebar sheet ("1号墩帽梁(倒T)": 1150 long, a bottom flange 220 wide whose faces stand 90 high
-- before they slope in to the bottom width 200, ledges 120 high either side of a stem 100 wide rising
-- 60 over them, chamfers 100 × 50; blocks 25 thick and 30 high 20 from the ends; two round columns D
-- 120 at 600 with the first 275 from the end; covers 5; two cages of ribbed 28 bars, each with two
-- bent 25 bars over both columns (the one bent further out over the other at the top, under it at
-- the bottom) and a short diagonal bar each side of each column under them (fourth layer); other main bars
-- 20: "4*12.5" on the left ledge, "6*15" on the stem, "4*12.5" on the right ledge, "5+12*15+5" at the
-- bottom; five plain 12 side-bar rows a face, the lowest 15 up, 15 apart; ribbed 12 stirrups of five
-- legs at 10 over the columns and in the dense zones (five each side), 15 elsewhere; no braces;
-- prestressed by two tendon types of two tendons of seven 15.2 strands each, high over the columns
-- and low between: N1 in the stem at the ends and over the columns (140 and 160 cm over the bottom),
-- 80 at mid-span, 25 cm either side of the centre line; N2 in the bottom flange, 75 at the ends, 105
-- over the columns and 35 at mid-span, 60 cm either side)
INSERT INTO [倒T形截面双柱墩帽梁钢筋布置信息表] ([帽梁名称], [帽梁长度B1], [帽梁顶宽W1], [帽梁底宽W2], [帽梁全宽W],
  [帽梁高度H1], [帽梁高度H2], [帽梁高度H3], [帽梁高度H4], [抹角长度B2], [抹角高度H5], [挡块厚度S], [挡块高度T],
  [挡块左襟边D1], [挡块右襟边D2], [立柱间距C], [立柱顺桥向宽D], [立柱横桥向宽E], [左立柱距离A], [上缘保护层],
  [下缘保护层], [边缘保护层], [最下层水平分布钢筋中心至帽梁底距离], [间距], [跨中箍筋间距], [悬臂箍筋间距],
  [箍筋加密间距], [柱顶箍筋间距], [上缘骨架钢筋直径], [下缘骨架钢筋直径], [上缘非骨架筋直径], [下缘非骨架筋直径],
  [直径], [箍筋直径], [斜撑筋直径], [骨架间距], [根数], [箍筋肢数], [边柱外侧箍筋加密个数], [边柱内侧箍筋加密个数],
  [中柱两侧箍筋加密个数], [骨架片数], [立柱形状], [上缘左侧主筋布置方式], [上缘中部主筋布置方式],
  [上缘右侧主筋布置方式], [下缘主筋布置方式], [等级], [箍筋等级], [骨架弯起钢筋位置], [骨架短斜筋位置],
  [斜撑筋等级], [设置斜撑筋], [公称直径], [公称面积], [每沿米重量], [波纹管直径], [张拉控制应力], [弹性模量],
  [管道摩阻系数], [工作长度], [钢束类型数], [梁端钢束横断面], [支点钢束横断面], [跨中钢束横断面], [钢束立面])
  VALUES ('1号墩帽梁(倒T)', 1150.0, 100.0, 200.0, 220.0, 120.0, 60.0, 120.0, 90.0, 100.0, 50.0, 25.0, 30.0,
  20.0, 20.0, 600.0, 120.0, 120.0, 275.0, 5.0, 5.0, 5.0, 15.0, 15.0, 15.0, 15.0, 10.0, 10.0, 28.0, 28.0, 20.0,
  20.0, 12.0, 12.0, 12.0, 0.0, 5, 5, 5, 5, 0, 2, '圆形', '4*12.5', '6*15', '4*12.5', '5+12*15+5', 'Ⅰ级', 'Ⅱ级',
  '25@-60,60,-60,60/3,2' || char(13) || char(10) || '25@-90,90,-90,90/2,3',
  '25@-30/4,3|25@30/4,3' || char(13) || char(10) || '25@-30/4,3|25@30/4,3', 'Ⅱ级', 0,
  15.2, 140.0, 1.101, 70.0, 1395.0, 195000.0, 0.25, 100.0, 2.0,
  '2*7@-25,25' || char(13) || char(10) || '2*7@-60,60',
  '2*7@-25,25' || char(13) || char(10) || '2*7@-60,60',
  '2*7@-25,25' || char(13) || char(10) || '2*7@-60,60',
  '0,140,0/275,160,600/575,80,600/875,160,600/1150,140,0' || char(13) || char(10) ||
  '0,75,0/275,105,600/575,35,600/875,105,600/1150,75,0');

-- single-column cap-beam rebar, a single-column variant of the demo's piers for the single-column cap
-- beam's rebar sheet ("单柱墩帽梁": arms 150 + 350 each way, 180 high at the axis and 100 at the ends,
-- 200 wide, the top falling 2 % to both ends with the deck's crossfall, the bottom level between the
-- end segments; a rectangular column 150 × 150; covers 5, the main bars' end legs 5 from the ends;
-- cages ABBA of ribbed 28 main bars, type A with two bent 25 bars (the one bent further out over
-- the other at the top, under it at the bottom) and a 25 peak over the axis under them (fourth
-- layer), type B
-- one bent 25 bar; four plain 12 side bars a face from 20 at 30; ribbed 12 stirrups of four legs, 10
-- over the column, four dense at 10 each side, 15 in the arms; prestressed by two tendon types of seven
-- 15.2 strands a tendon, high over the axis: N1 25 cm under the top there and 50 at the ends, three
-- tendons 40 apart, N2 45 and 80, two tendons 50 apart)
INSERT INTO [独柱墩帽梁钢筋布置信息表] ([帽梁名称], [帽梁长度B1], [帽梁长度B2], [帽梁长度B3], [帽梁长度B4],
  [帽梁高度H1], [帽梁高度H2], [帽梁宽度C], [帽梁坡度i1], [帽梁坡度i2], [帽梁坡度i3], [立柱顺桥向宽D],
  [立柱横桥向宽W], [上缘保护层], [下缘保护层], [边缘保护层], [上缘直通主筋直径], [下缘直通主筋直径],
  [最下层水平分布钢筋中心至帽梁底距离], [间距], [直径], [箍筋直径], [悬臂箍筋间距], [箍筋加密间距],
  [柱顶箍筋间距], [最外侧箍筋到梁端距离], [根数], [箍筋肢数], [中柱两侧箍筋加密个数], [立柱形状], [骨架布置方式],
  [等级], [箍筋等级], [骨架A弯起钢筋位置], [骨架B弯起钢筋位置], [骨架C弯起钢筋位置], [骨架D弯起钢筋位置],
  [骨架A短斜筋位置], [骨架B短斜筋位置], [骨架C短斜筋位置], [骨架D短斜筋位置], [公称直径], [公称面积], [每沿米重量],
  [波纹管直径], [张拉控制应力], [弹性模量], [管道摩阻系数], [钢束类型数], [钢束横断面布置], [钢束立面布置])
  VALUES ('单柱墩帽梁', 150.0, 350.0, 350.0, 150.0, 180.0, 100.0, 200.0, 2.0, -2.0, 0.0, 150.0, 150.0, 5.0,
  5.0, 5.0, 28.0, 28.0, 20.0, 30.0, 12.0, 12.0, 15.0, 10.0, 10.0, 5.0, 4, 4, 4, '矩形', 'ABBA', 'Ⅰ级', 'Ⅱ级',
  '25@-100,100/3,2' || char(13) || char(10) || '25@-155,155/2,3', '25@-130,130/2,2', '', '', '25@0/4,2', '', '', '',
  15.2, 140.0, 1.101, 70.0, 1395.0, 195000.0, 0.25, 2.0,
  '3,7@40' || char(13) || char(10) || '2,7@50',
  '-500,50,0/0,25,2000/500,50,0' || char(13) || char(10) || '-500,80,0/0,45,1500/500,80,0');
-- spans and superstructure
INSERT INTO [桥孔划分信息表] VALUES (12465.0, 90.0, 12400.0, 2, 5);
INSERT INTO [上构布置明细表] VALUES (1, '装配式简支T梁桥', 20.0), (2, '装配式简支T梁桥', 20.0), (3, '连续等截面箱梁桥', 30.0), (4, '连续等截面箱梁桥', 30.0), (5, '连续等截面箱梁桥', 30.0);
INSERT INTO [上构布置信息表] VALUES (1, '装配式简支T梁桥', 2, 20.0), (2, '连续等截面箱梁桥', 3, 30.0);
INSERT INTO [T梁布置信息表] VALUES (1, 5, 240.0, 2.0, 'T20中梁', 'T20边梁'), (2, 5, 240.0, 2.0, 'T20中梁', 'T20边梁');
INSERT INTO [中梁尺寸信息表] VALUES ('T20中梁', 1996.0, 35.0, 90.0, 150.0, 100.0, 5, 35.0, 18.0, 16.0, 160.0, 150.0, 16.0, 18.0, 25.0, 40.0, 120.0, 120.0, 40.0, 30.0, 20.0, 20.0, 15.0, 15.0, 10.0, 10.0, 25.0, 10.0, 50.0, 18.0, 25.0, 10.0, 60.0, 20.0);
INSERT INTO [边梁尺寸信息表] VALUES ('T20边梁', 1996.0, 35.0, 90.0, 150.0, 100.0, 5, 35.0, 18.0, 16.0, 120.0, 80.0, 150.0, 16.0, 18.0, 25.0, 80.0, 40.0, 120.0, 120.0, 40.0, 30.0, 20.0, 20.0, 15.0, 15.0, 10.0, 10.0, 25.0, 10.0, 50.0, 18.0, 25.0, 10.0, 60.0, 20.0);
-- the tendons of the two T-beam types, read by column position: N1 to N3 of five 15.2 mm strands
-- (140 mm², 1.101 kg/m, σcon 1395 MPa, E 195000 MPa, μ 0.25), anchored at the beam end 110, 70 and
-- 35 cm up, bent down by 10°, 8° and 5° on radii of 30, 20 and 10 m to stretches 30, 15 and 15 cm
-- above the bottom, 70 cm working length, 55 mm ducts; all on the centre line at the end, N2 and N3
-- 12 cm either side at mid-span (straight for 400 cm from mid-span, then bent on 30 m in plan)
CREATE TABLE [T20中梁钢束信息表] ([编号] INTEGER, [公称直径] DOUBLE, [公称面积] DOUBLE, [每束股数] INTEGER, [单位重] DOUBLE, [控制应力] DOUBLE, [弹性模量] DOUBLE, [摩阻系数] DOUBLE, [锚固点高] DOUBLE, [梁端横向位置] DOUBLE, [跨中高] DOUBLE, [跨中横向位置] DOUBLE, [锚固点距梁端] DOUBLE, [弯起角] DOUBLE, [竖弯半径] DOUBLE, [工作长度] DOUBLE, [平弯直线段] DOUBLE, [平弯半径] DOUBLE, [管道直径] DOUBLE);
INSERT INTO [T20中梁钢束信息表] VALUES
  (1, 15.2, 140.0, 5, 1.101, 1395.0, 195000.0, 0.25, 110.0, 0.0, 30.0, 0.0, 0.0, 10.0, 30.0, 70.0, 0.0, 0.0, 55.0),
  (2, 15.2, 140.0, 5, 1.101, 1395.0, 195000.0, 0.25, 70.0, 0.0, 15.0, -12.0, 0.0, 8.0, 20.0, 70.0, 400.0, 30.0, 55.0),
  (3, 15.2, 140.0, 5, 1.101, 1395.0, 195000.0, 0.25, 35.0, 0.0, 15.0, 12.0, 0.0, 5.0, 10.0, 70.0, 400.0, 30.0, 55.0);
CREATE TABLE [T20边梁钢束信息表] ([编号] INTEGER, [公称直径] DOUBLE, [公称面积] DOUBLE, [每束股数] INTEGER, [单位重] DOUBLE, [控制应力] DOUBLE, [弹性模量] DOUBLE, [摩阻系数] DOUBLE, [锚固点高] DOUBLE, [梁端横向位置] DOUBLE, [跨中高] DOUBLE, [跨中横向位置] DOUBLE, [锚固点距梁端] DOUBLE, [弯起角] DOUBLE, [竖弯半径] DOUBLE, [工作长度] DOUBLE, [平弯直线段] DOUBLE, [平弯半径] DOUBLE, [管道直径] DOUBLE);
INSERT INTO [T20边梁钢束信息表] VALUES
  (1, 15.2, 140.0, 5, 1.101, 1395.0, 195000.0, 0.25, 110.0, 0.0, 30.0, 0.0, 0.0, 10.0, 30.0, 70.0, 0.0, 0.0, 55.0),
  (2, 15.2, 140.0, 5, 1.101, 1395.0, 195000.0, 0.25, 70.0, 0.0, 15.0, -12.0, 0.0, 8.0, 20.0, 70.0, 400.0, 30.0, 55.0),
  (3, 15.2, 140.0, 5, 1.101, 1395.0, 195000.0, 0.25, 35.0, 0.0, 15.0, 12.0, 0.0, 5.0, 10.0, 70.0, 400.0, 30.0, 55.0);
INSERT INTO [连续等截面箱梁立面、平面信息表] VALUES (3, '左边跨', '单箱单室', 180.0, 50.0, 150.0, 300.0, 300.0, 2996.0, 50.0, 60.0, 20.0, 30.0, 15.0, 90.0, 90.0);
INSERT INTO [连续等截面箱梁立面、平面信息表] VALUES (4, '中跨', '单箱单室', 180.0, 150.0, 150.0, 300.0, 300.0, 3000.0, 50.0, 60.0, 20.0, 30.0, 15.0, 90.0, 90.0);
INSERT INTO [连续等截面箱梁立面、平面信息表] VALUES (5, '右边跨', '单箱单室', 180.0, 150.0, 50.0, 300.0, 300.0, 2996.0, 50.0, 60.0, 20.0, 30.0, 15.0, 90.0, 90.0);
INSERT INTO [单箱单室箱梁横断面信息表] VALUES ('3_跨中', 1200.0, 600.0, 250.0, 50.0, 25.0, 22.0, 45.0, 20.0, 35.0, 55.0, 0.0, 2.0, -2.0, 0.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [单箱单室箱梁横断面信息表] VALUES ('3_支点', 1200.0, 600.0, 250.0, 50.0, 45.0, 37.0, 70.0, 20.0, 35.0, 55.0, 0.0, 2.0, -2.0, 0.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [单箱单室箱梁横断面信息表] VALUES ('4_跨中', 1200.0, 600.0, 250.0, 50.0, 25.0, 22.0, 45.0, 20.0, 35.0, 55.0, 0.0, 2.0, -2.0, 0.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [单箱单室箱梁横断面信息表] VALUES ('4_支点', 1200.0, 600.0, 250.0, 50.0, 45.0, 37.0, 70.0, 20.0, 35.0, 55.0, 0.0, 2.0, -2.0, 0.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [单箱单室箱梁横断面信息表] VALUES ('5_跨中', 1200.0, 600.0, 250.0, 50.0, 25.0, 22.0, 45.0, 20.0, 35.0, 55.0, 0.0, 2.0, -2.0, 0.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [单箱单室箱梁横断面信息表] VALUES ('5_支点', 1200.0, 600.0, 250.0, 50.0, 45.0, 37.0, 70.0, 20.0, 35.0, 55.0, 0.0, 2.0, -2.0, 0.0, 60.0, 20.0, 30.0, 15.0);
-- the box girder's ordinary reinforcement (spans 3 to 5): ribbed bars throughout, 16 mm for the top
-- slab's upper main, lap and transverse bars and the bottom slab's lower main and lap bars, 12 mm for
-- the others; two combined top bars (750 cm at the end spans, 600 cm in the middle span), covers
-- 4.5 cm, a 15 x 8 cm expansion-joint groove at the free ends; webs with 12 mm side bars at 15 cm and
-- 12 mm stirrups at 10, 10 and 20 cm (10, 8 and 8 in the end zones), three welded skeletons per web
-- with 20 mm diagonals at 20 cm (three at each end), right-angle bars over the piers and two 28 mm
-- bent bars: the first in every span and over the piers, the second over the piers only
INSERT INTO [钢筋混凝土箱梁普通钢筋布置信息表] VALUES ('(3,5)箱梁', 50,
  '螺纹钢筋', 16, '螺纹钢筋', 16, '螺纹钢筋', 12, '螺纹钢筋', 12, '螺纹钢筋', 12, '螺纹钢筋', 16, '螺纹钢筋', 12,
  '螺纹钢筋', 12, '螺纹钢筋', 12, '螺纹钢筋', 12, '螺纹钢筋', 16, '螺纹钢筋', 16, '螺纹钢筋', 12, '螺纹钢筋', 12,
  '螺纹钢筋', 12, '螺纹钢筋', 12,
  2, 2, 0,
  12.5, 15.0, 15.0, 12.5, 15.0,
  4.5, 4.5, 4.5, 4.5, 4.5,
  8.0, 15.0,
  0.0, 0.0, 0.0,
  1, 0,
  '750,750/600,600', '',
  '螺纹钢筋', 12, 15.0, '螺纹钢筋', 12, 3, 4.5,
  10.0, 10.0, 20.0, 10, 8, 8,
  '螺纹钢筋', 20, 20.0, 3, 3, 3, 1,
  2, '螺纹钢筋,28,150,300,300,T/螺纹钢筋,28,250,400,400,F,T/');

-- the box girder's prestressing tendons (spans 3 to 5): three tendons of two bundles of seven 15.2 mm
-- strands, 0.7 m working length at each end. X is metres from the girder's start, Y above its
-- bottom, Z from its centre line (left positive). Tendons 1 and 2 run in the middle of the two webs
-- (2.775 m out: the webs are 45 cm thick from 2.55 to 3.0 m, 70 at the supports), low at mid-span
-- and high over the two piers (29.96 and 59.96 m); tendon 3 runs 15 to 20 cm under tendon 1 in the
-- left web and flares out to it from 2.45 m at the ends
INSERT INTO [钢筋混凝土箱梁预应力钢束布置信息表] VALUES ('(3,5)箱梁', 50, 0.0, 0.0, 3, '1,2,3');
INSERT INTO [钢束基本信息表] VALUES (1, 0.7, 2, 1), (2, 0.7, 2, 1), (3, 0.7, 2, 1);
INSERT INTO [钢束物理参数表] VALUES (1, 0.0152, 0.00014, 1.101, 7, 0.0050);
CREATE TABLE [第2号钢束竖弯几何参数表] ([导线点编号] INTEGER, [X坐标] DOUBLE, [Y坐标] DOUBLE, [半径R] DOUBLE);
CREATE TABLE [第2号钢束平弯几何参数表] ([导线点编号] INTEGER, [X坐标] DOUBLE, [Z坐标] DOUBLE, [半径R] DOUBLE);
CREATE TABLE [第3号钢束竖弯几何参数表] ([导线点编号] INTEGER, [X坐标] DOUBLE, [Y坐标] DOUBLE, [半径R] DOUBLE);
CREATE TABLE [第3号钢束平弯几何参数表] ([导线点编号] INTEGER, [X坐标] DOUBLE, [Z坐标] DOUBLE, [半径R] DOUBLE);
INSERT INTO [第1号钢束竖弯几何参数表] VALUES
  (1, 0.0, 0.90, 0.0), (2, 12.0, 0.30, 20.0), (3, 30.0, 1.55, 20.0), (4, 45.0, 0.30, 20.0),
  (5, 60.0, 1.55, 20.0), (6, 78.0, 0.30, 20.0), (7, 89.92, 0.90, 0.0);
INSERT INTO [第2号钢束竖弯几何参数表] VALUES
  (1, 0.0, 0.90, 0.0), (2, 12.0, 0.30, 20.0), (3, 30.0, 1.55, 20.0), (4, 45.0, 0.30, 20.0),
  (5, 60.0, 1.55, 20.0), (6, 78.0, 0.30, 20.0), (7, 89.92, 0.90, 0.0);
INSERT INTO [第3号钢束竖弯几何参数表] VALUES
  (1, 0.0, 0.70, 0.0), (2, 12.0, 0.15, 20.0), (3, 30.0, 1.35, 20.0), (4, 45.0, 0.15, 20.0),
  (5, 60.0, 1.35, 20.0), (6, 78.0, 0.15, 20.0), (7, 89.92, 0.70, 0.0);
INSERT INTO [第1号钢束平弯几何参数表] VALUES (1, 0.0, 2.775, 0.0), (2, 89.92, 2.775, 0.0);
INSERT INTO [第2号钢束平弯几何参数表] VALUES (1, 0.0, -2.775, 0.0), (2, 89.92, -2.775, 0.0);
INSERT INTO [第3号钢束平弯几何参数表] VALUES
  (1, 0.0, 2.45, 0.0), (2, 6.0, 2.775, 10.0), (3, 83.92, 2.775, 10.0), (4, 89.92, 2.45, 0.0);
-- the box girder's support diaphragms (spans 3 to 5): at its start over pier 2 (50 cm, under the
-- expansion-joint groove) and over pier 3; two bearing lines 400 cm from the deck edge and 400 apart,
-- stirrups at 10, welded skeletons of 25 mm chords and 20 mm diagonals at 10 (three beside each
-- bearing), two 25 mm bent bars (the second cut in the span), 12 mm stirrups and side bars at 15
INSERT INTO [钢筋混凝土横隔梁普通钢筋布置信息表] VALUES
  ('(3,5)箱梁第0号支点', 50, 2, 400.0, 400.0, 10.0, '螺纹钢筋', 25, '螺纹钢筋', 25, '螺纹钢筋', 20, 10.0, 3, 3, 3,
   2, '螺纹钢筋,25,30,50,50,T,T/螺纹钢筋,25,40,60,60,F,T/', 4, 4, '螺纹钢筋', 12, '螺纹钢筋', 12, 15.0, 5.0),
  ('(3,5)箱梁第1号支点', 50, 2, 400.0, 400.0, 10.0, '螺纹钢筋', 25, '螺纹钢筋', 25, '螺纹钢筋', 20, 10.0, 3, 3, 3,
   2, '螺纹钢筋,25,30,50,50,T,T/螺纹钢筋,25,40,60,60,F,T/', 7, 5, '螺纹钢筋', 12, '螺纹钢筋', 12, 15.0, 5.0);

-- deck, joints, guard rails, approach slabs, cone slopes, crossed road
INSERT INTO [伸缩缝信息表] VALUES (12400.0, 'D80'), (12440.0, 'D80'), (12530.0, 'D80');
INSERT INTO [防撞护栏信息表] VALUES ('组合式护栏');
INSERT INTO [桥面铺装信息表] VALUES (10.0, 10.0, 10.0);
-- approach slabs 8 m long and 12 m wide (lengths, widths and thicknesses in centimetres)
INSERT INTO [桥头搭板信息表] VALUES ('起点', 3, 12392.0, 800.0, 1200.0, 1200.0, 90.0, 90.0, 35.0, 30.0, 50.0, 50.0, 50.0, 50.0), ('终点', 3, 12530.0, 800.0, 1200.0, 1200.0, 90.0, 90.0, 35.0, 30.0, 50.0, 50.0, 50.0, 50.0);
INSERT INTO [锥坡信息表] VALUES ('起点', 2.0, 1.0, 1.5), ('终点', 2.0, 1.0, 1.5);
INSERT INTO [被交道路信息表] VALUES (12510.0, 900.0, 90.0, 5.0);

-- site investigation: boreholes and their strata (bottom elevation of each stratum), water levels
-- the boreholes stand a few metres off the pier axes, as the site investigation placed them
INSERT INTO [钻孔资料表] VALUES ('ZK1', 12403.0, 3), ('ZK2', 12458.0, 4), ('ZK3', 12518.0, 3);
INSERT INTO [钻孔描述表] VALUES
  ('ZK1', '粉质黏土', 93.40),
  ('ZK1', '中砂', 88.90),
  ('ZK1', '强风化砂岩', 80.20),
  ('ZK2', '卵石土', 88.50),
  ('ZK2', '中砂', 85.10),
  ('ZK2', '强风化砂岩', 79.00),
  ('ZK2', '中风化砂岩', 65.00),
  ('ZK3', '粉质黏土', 91.80),
  ('ZK3', '强风化砂岩', 82.30),
  ('ZK3', '中风化砂岩', 68.00);
-- water levels: design flood SW, low water LW, highest navigable HW; the navigation channel lies in
-- span 4 (K12+470 to K12+500) over the river bed: 22 m clear width about K12+485, clear of both
-- piers, and 6 m clear height above HW, well under the box girder's soffit; upper corners cut 2 m
-- across, 1 m down
INSERT INTO [水文资料表] VALUES (96.70, 92.50, 94.60, 22.0, 6.0, 2.0, 1.0, 12485.0);
