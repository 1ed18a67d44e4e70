INSERT INTO [一般信息表] (BridgeName, ProjectName, BridgeWidth) VALUES ('桥', NULL, iif(1, NULL, 1/0));
INSERT INTO [平曲线资料表] VALUES (12000.0, '直线', '右偏', 0, 0, CASE WHEN 0 THEN 1/0 ELSE NULL END, 420, nullif(4/2, 2), 0.78, 1, 2, 3, CAST(' 4 ' AS REAL));
UPDATE [平曲线资料表] SET [StartPointStake] = CASE WHEN [StartPointStake] = 0 THEN NULL ELSE [StartPointStake] / 2 END WHERE rowid = 1;
