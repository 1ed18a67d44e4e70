-- 清水河中桥: a second demonstration project on the route of 清水河大桥 (examples/demo-project.sql).
-- Three simply supported 16 m spans of precast hollow slabs, K12+400 to K12+448, twelve slabs to
-- the span at a pitch of 100 cm on a 12 m deck with a 2 % crossfall. Spans 1 and 2 are square,
-- their slabs hollowed by two vertical arc-ended cavities; span 3 crosses at 75 degrees, its slabs
-- hollowed by one chamfered polygonal cavity. The substructure is given by its stakes only.
-- Stakes, coordinates and elevations in metres; member sizes in centimetres.

INSERT INTO [一般信息表] VALUES ('清水河中桥', 'G318线清水至雅安段改建工程', '四川省交通勘察设计研究院', 'K', '整体式', '全桥', '按竖曲线计算', '按长度分配', '清水镇', '雅安市', 12.0, 6.0, 6.0, 0.0, 6.0, 6.0, 0.0);

-- the demo's route: straight, clothoid, circular curve; the crest curve; the valley's ground line
INSERT INTO [平曲线资料表] VALUES (12000.000, '直线', '右偏', 0.000, 0.000, 0.000000, 420.000, 0.785398163, 0.785398163, 3456000.0000, 512000.0000, 3456296.9848, 512296.9848);
INSERT INTO [平曲线资料表] VALUES (12420.000, '缓和曲线', '右偏', 0.000, 600.000, 189.736660, 60.000, 0.785398163, 0.835398163, 3456296.9848, 512296.9848, 3456338.6937, 512340.1076);
INSERT INTO [平曲线资料表] VALUES (12480.000, '圆曲线', '右偏', 600.000, 600.000, 0.000000, 220.000, 0.835398163, 1.202064830, 3456338.6937, 512340.1076, 3456453.4266, 512526.3776);
INSERT INTO [竖曲线资料表] VALUES (11800.0, 100.000, 0.0), (12450.0, 106.500, 8000.0), (13100.0, 96.750, 0.0);
INSERT INTO [地形资料表] VALUES
  (12380.0, 99.60),
  (12390.0, 99.10),
  (12400.0, 98.40),
  (12410.0, 97.20),
  (12420.0, 95.90),
  (12430.0, 94.60),
  (12440.0, 93.50),
  (12450.0, 92.60),
  (12460.0, 91.90),
  (12470.0, 91.80);
INSERT INTO [桥面横坡资料表] VALUES (12380.0, 12480.0, -2.0, -2.0);

-- drawings: the layout drawing and the slab general drawings of span 1 (square) and span 3 (skew)
INSERT INTO [图形布置信息表] VALUES ('桥型布置图', 'Draw1', '桥型布置图', 'A3', 200.0, 100.0, '图标1', '不绘制', 42.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, '');
INSERT INTO [图形布置信息表] VALUES ('空心板一般构造图(1)', 'Draw2', '上构一般构造图', 'A3', 50.0, 25.0, '图标1', '不绘制', 42.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, '');
INSERT INTO [图形布置信息表] VALUES ('空心板一般构造图(3)', 'Draw3', '上构一般构造图', 'A3', 50.0, 25.0, '图标1', '不绘制', 42.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, '');

-- abutments 0 and 3, piers 1 and 2 (stakes only)
INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake], [PierAbutAngle]) VALUES (0, 12400.000, 90.0), (1, 12416.000, 90.0), (2, 12432.000, 90.0), (3, 12448.000, 75.0);

-- spans and superstructure
INSERT INTO [桥孔划分信息表] VALUES (12424.0, 90.0, 12400.0, 1, 3);
INSERT INTO [上构布置明细表] VALUES (1, '装配式简支空心板桥', 16.0), (2, '装配式简支空心板桥', 16.0), (3, '装配式简支空心板桥', 16.0);
INSERT INTO [上构布置信息表] VALUES (1, '装配式简支空心板桥', 3, 16.0);
-- span, slabs (edge slabs included), pitch (cm), crossfall (%), middle and edge slab types
INSERT INTO [空心板布置信息表] VALUES (1, 12, 100.0, 2.0, '中板16', '边板16'), (2, 12, 100.0, 2.0, '中板16', '边板16'), (3, 12, 100.0, 2.0, '中板16斜', '边板16斜');
-- slab type: length, end to bearing, skew (degrees), key hole, height, bottom and top width, the
-- hinge joint (lip width and depth, recess width and height, toe), [edge slabs: the cantilever's end
-- thickness, rise and reach,] cavity shape, count, spacing, width, height, top and bottom chamfers
INSERT INTO [中板尺寸信息表] VALUES
  ('中板16', 1596.0, 30.0, 90.0, 20.0, 80.0, 99.0, 89.0, 5.0, 10.0, 5.0, 30.0, 10.0, '竖直圆端形', 2, 40.0, 32.0, 16.0, 0.0, 0.0, 0.0, 0.0),
  ('中板16斜', 1596.0, 30.0, 75.0, 20.0, 80.0, 99.0, 89.0, 5.0, 10.0, 5.0, 30.0, 10.0, '多边形', 1, 0.0, 70.0, 50.0, 10.0, 10.0, 10.0, 10.0);
INSERT INTO [边板尺寸信息表] VALUES
  ('边板16', 1596.0, 30.0, 90.0, 20.0, 80.0, 99.0, 119.0, 5.0, 10.0, 5.0, 30.0, 10.0, 18.0, 12.0, 25.0, '竖直圆端形', 2, 40.0, 32.0, 16.0, 0.0, 0.0, 0.0, 0.0),
  ('边板16斜', 1596.0, 30.0, 75.0, 20.0, 80.0, 99.0, 119.0, 5.0, 10.0, 5.0, 30.0, 10.0, 18.0, 12.0, 25.0, '多边形', 1, 0.0, 70.0, 50.0, 10.0, 10.0, 10.0, 10.0);
