INSERT INTO [一般信息表] (BridgeName, ProjectName, BridgeWidth) VALUES ('桥', NULL, NULL);
INSERT INTO [平曲线资料表] VALUES (12000.0, '直线', '右偏', 0, 0, 0, 420, 0.78, 0.78, 1, 2, 3, 4);
