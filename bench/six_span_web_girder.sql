-- The bench's long girder: six continuous 40 m spans of a three-cell box (16 m deck, 10 m bottom,
-- webs thickening towards the supports) on a straight route, with the demo girder's rebar row.
INSERT INTO [一般信息表] ([BridgeName], [TransectType], [LeftOrRight], [LeftBridgeWidth], [RightBridgeWidth], [Dist1], [Dist2]) VALUES ('试验桥', '整体式', '全桥', 6.0, 6.0, 2.5, 3.5);
INSERT INTO [平曲线资料表] VALUES (0.0, '直线', '右偏', 0, 0, 0, 1000.0, 0, 0, 0, 0, 1000.0, 0);
INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake], [PierAbutAngle]) VALUES (0, 100.0, 90.0);
INSERT INTO [上构布置明细表] VALUES (1, '连续等截面箱梁桥', 40.0);
INSERT INTO [连续等截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxHeight], [DiaphragmWidthL], [DiaphragmWidthR], [WebChangeSect1], [WebChangeSect2], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight], [BoxLength], [DistToBearing]) VALUES (1, '左边跨', '单箱多室', 220.0, 50.0, 50.0, 300.0, 300.0, 60.0, 20.0, 30.0, 15.0, 3996.0, 50.0);
INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [OutWebPly], [CenterWebPly], [BottomSlope], [TopWidth], [BottomWidth], [SuspendWidth1], [SuspendWidth2], [TopDeckPly], [BottomDeckPly], [SuspendHeight1], [SuspendHeight2], [SuspendHeight3], [TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight]) VALUES ('1_跨中', 3, 45.0, 30.0, 0.0, 1600.0, 1000.0, 250.0, 50.0, 25.0, 22.0, 20.0, 35.0, 55.0, 2.0, -2.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [OutWebPly], [CenterWebPly], [BottomSlope], [TopWidth], [BottomWidth], [SuspendWidth1], [SuspendWidth2], [TopDeckPly], [BottomDeckPly], [SuspendHeight1], [SuspendHeight2], [SuspendHeight3], [TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight]) VALUES ('1_支点', 3, 70.0, 50.0, 0.0, 1600.0, 1000.0, 250.0, 50.0, 45.0, 37.0, 20.0, 35.0, 55.0, 2.0, -2.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake], [PierAbutAngle]) VALUES (1, 140.0, 90.0);
INSERT INTO [上构布置明细表] VALUES (2, '连续等截面箱梁桥', 40.0);
INSERT INTO [连续等截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxHeight], [DiaphragmWidthL], [DiaphragmWidthR], [WebChangeSect1], [WebChangeSect2], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight], [BoxLength], [DistToBearing]) VALUES (2, '中跨', '单箱多室', 220.0, 50.0, 50.0, 300.0, 300.0, 60.0, 20.0, 30.0, 15.0, 4000.0, 50.0);
INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [OutWebPly], [CenterWebPly], [BottomSlope], [TopWidth], [BottomWidth], [SuspendWidth1], [SuspendWidth2], [TopDeckPly], [BottomDeckPly], [SuspendHeight1], [SuspendHeight2], [SuspendHeight3], [TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight]) VALUES ('2_跨中', 3, 45.0, 30.0, 0.0, 1600.0, 1000.0, 250.0, 50.0, 25.0, 22.0, 20.0, 35.0, 55.0, 2.0, -2.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [OutWebPly], [CenterWebPly], [BottomSlope], [TopWidth], [BottomWidth], [SuspendWidth1], [SuspendWidth2], [TopDeckPly], [BottomDeckPly], [SuspendHeight1], [SuspendHeight2], [SuspendHeight3], [TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight]) VALUES ('2_支点', 3, 70.0, 50.0, 0.0, 1600.0, 1000.0, 250.0, 50.0, 45.0, 37.0, 20.0, 35.0, 55.0, 2.0, -2.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake], [PierAbutAngle]) VALUES (2, 180.0, 90.0);
INSERT INTO [上构布置明细表] VALUES (3, '连续等截面箱梁桥', 40.0);
INSERT INTO [连续等截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxHeight], [DiaphragmWidthL], [DiaphragmWidthR], [WebChangeSect1], [WebChangeSect2], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight], [BoxLength], [DistToBearing]) VALUES (3, '中跨', '单箱多室', 220.0, 50.0, 50.0, 300.0, 300.0, 60.0, 20.0, 30.0, 15.0, 4000.0, 50.0);
INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [OutWebPly], [CenterWebPly], [BottomSlope], [TopWidth], [BottomWidth], [SuspendWidth1], [SuspendWidth2], [TopDeckPly], [BottomDeckPly], [SuspendHeight1], [SuspendHeight2], [SuspendHeight3], [TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight]) VALUES ('3_跨中', 3, 45.0, 30.0, 0.0, 1600.0, 1000.0, 250.0, 50.0, 25.0, 22.0, 20.0, 35.0, 55.0, 2.0, -2.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [OutWebPly], [CenterWebPly], [BottomSlope], [TopWidth], [BottomWidth], [SuspendWidth1], [SuspendWidth2], [TopDeckPly], [BottomDeckPly], [SuspendHeight1], [SuspendHeight2], [SuspendHeight3], [TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight]) VALUES ('3_支点', 3, 70.0, 50.0, 0.0, 1600.0, 1000.0, 250.0, 50.0, 45.0, 37.0, 20.0, 35.0, 55.0, 2.0, -2.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake], [PierAbutAngle]) VALUES (3, 220.0, 90.0);
INSERT INTO [上构布置明细表] VALUES (4, '连续等截面箱梁桥', 40.0);
INSERT INTO [连续等截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxHeight], [DiaphragmWidthL], [DiaphragmWidthR], [WebChangeSect1], [WebChangeSect2], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight], [BoxLength], [DistToBearing]) VALUES (4, '中跨', '单箱多室', 220.0, 50.0, 50.0, 300.0, 300.0, 60.0, 20.0, 30.0, 15.0, 4000.0, 50.0);
INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [OutWebPly], [CenterWebPly], [BottomSlope], [TopWidth], [BottomWidth], [SuspendWidth1], [SuspendWidth2], [TopDeckPly], [BottomDeckPly], [SuspendHeight1], [SuspendHeight2], [SuspendHeight3], [TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight]) VALUES ('4_跨中', 3, 45.0, 30.0, 0.0, 1600.0, 1000.0, 250.0, 50.0, 25.0, 22.0, 20.0, 35.0, 55.0, 2.0, -2.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [OutWebPly], [CenterWebPly], [BottomSlope], [TopWidth], [BottomWidth], [SuspendWidth1], [SuspendWidth2], [TopDeckPly], [BottomDeckPly], [SuspendHeight1], [SuspendHeight2], [SuspendHeight3], [TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight]) VALUES ('4_支点', 3, 70.0, 50.0, 0.0, 1600.0, 1000.0, 250.0, 50.0, 45.0, 37.0, 20.0, 35.0, 55.0, 2.0, -2.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake], [PierAbutAngle]) VALUES (4, 260.0, 90.0);
INSERT INTO [上构布置明细表] VALUES (5, '连续等截面箱梁桥', 40.0);
INSERT INTO [连续等截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxHeight], [DiaphragmWidthL], [DiaphragmWidthR], [WebChangeSect1], [WebChangeSect2], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight], [BoxLength], [DistToBearing]) VALUES (5, '中跨', '单箱多室', 220.0, 50.0, 50.0, 300.0, 300.0, 60.0, 20.0, 30.0, 15.0, 4000.0, 50.0);
INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [OutWebPly], [CenterWebPly], [BottomSlope], [TopWidth], [BottomWidth], [SuspendWidth1], [SuspendWidth2], [TopDeckPly], [BottomDeckPly], [SuspendHeight1], [SuspendHeight2], [SuspendHeight3], [TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight]) VALUES ('5_跨中', 3, 45.0, 30.0, 0.0, 1600.0, 1000.0, 250.0, 50.0, 25.0, 22.0, 20.0, 35.0, 55.0, 2.0, -2.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [OutWebPly], [CenterWebPly], [BottomSlope], [TopWidth], [BottomWidth], [SuspendWidth1], [SuspendWidth2], [TopDeckPly], [BottomDeckPly], [SuspendHeight1], [SuspendHeight2], [SuspendHeight3], [TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight]) VALUES ('5_支点', 3, 70.0, 50.0, 0.0, 1600.0, 1000.0, 250.0, 50.0, 45.0, 37.0, 20.0, 35.0, 55.0, 2.0, -2.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake], [PierAbutAngle]) VALUES (5, 300.0, 90.0);
INSERT INTO [上构布置明细表] VALUES (6, '连续等截面箱梁桥', 40.0);
INSERT INTO [连续等截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxHeight], [DiaphragmWidthL], [DiaphragmWidthR], [WebChangeSect1], [WebChangeSect2], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight], [BoxLength], [DistToBearing]) VALUES (6, '右边跨', '单箱多室', 220.0, 50.0, 50.0, 300.0, 300.0, 60.0, 20.0, 30.0, 15.0, 3996.0, 50.0);
INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [OutWebPly], [CenterWebPly], [BottomSlope], [TopWidth], [BottomWidth], [SuspendWidth1], [SuspendWidth2], [TopDeckPly], [BottomDeckPly], [SuspendHeight1], [SuspendHeight2], [SuspendHeight3], [TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight]) VALUES ('6_跨中', 3, 45.0, 30.0, 0.0, 1600.0, 1000.0, 250.0, 50.0, 25.0, 22.0, 20.0, 35.0, 55.0, 2.0, -2.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [OutWebPly], [CenterWebPly], [BottomSlope], [TopWidth], [BottomWidth], [SuspendWidth1], [SuspendWidth2], [TopDeckPly], [BottomDeckPly], [SuspendHeight1], [SuspendHeight2], [SuspendHeight3], [TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], [CavityBotHeight]) VALUES ('6_支点', 3, 70.0, 50.0, 0.0, 1600.0, 1000.0, 250.0, 50.0, 45.0, 37.0, 20.0, 35.0, 55.0, 2.0, -2.0, 60.0, 20.0, 30.0, 15.0);
INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake], [PierAbutAngle]) VALUES (6, 340.0, 90.0);
INSERT INTO [钢筋混凝土箱梁普通钢筋布置信息表] VALUES ('(1,6)箱梁', 50,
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
