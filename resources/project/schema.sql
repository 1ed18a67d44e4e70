-- The project file: every table the drawing commands read or write.
--
-- Declared types carry the field types the readers expect: TEXT(n) text, LONG 32-bit and
-- INTEGER 16-bit integers, DOUBLE, SINGLE, BIT yes/no, DATETIME, CURRENCY, BYTE, MEMO long text.
-- Column order is part of the contract wherever a reader takes a field by its position.
-- Tables named after a drawing ("%s绘图状态表"), a tendon ("第%d号钢束…几何参数表") or a T-beam type
-- ("%s钢束信息表") are made as their data arrives; the tendon-1 tables stand for their kind.

-- general information; the first row is the project
CREATE TABLE [一般信息表] (
  [BridgeName] TEXT(255),
  [ProjectName] TEXT(255),
  [DeptName] TEXT(255),
  [LineMark] TEXT(50),
  [TransectType] TEXT(50),
  [LeftOrRight] TEXT(50),
  [高程计算方法] TEXT(50),
  [超高过渡方法] TEXT(50),
  [BackwardSite] TEXT(255),
  [ForwardSite] TEXT(255),
  [BridgeWidth] DOUBLE,
  [LeftBridgeWidth] DOUBLE,
  [RightBridgeWidth] DOUBLE,
  [DividerWidth] DOUBLE,
  [Dist1] DOUBLE,
  [Dist2] DOUBLE,
  [Dist3] DOUBLE
);

-- one row per drawing; columns 0 to 7 are read by position
CREATE TABLE [图形布置信息表] (
  [DrawingName] TEXT(255),
  [DrawingFile] TEXT(255),
  [DrawingType] TEXT(50),
  [DrawingRange] TEXT(50),
  [TotalScale] DOUBLE,
  [LocalScale] DOUBLE,
  [IconType] TEXT(50),
  [CornerIcon] TEXT(50),
  [BreadthLength] DOUBLE,
  [LBPX] DOUBLE,
  [LBPY] DOUBLE,
  [GCSX] DOUBLE,
  [GCSY] DOUBLE,
  [GCSA] DOUBLE,
  [SECSX] DOUBLE,
  [SECSY] DOUBLE,
  [FileName] TEXT(255)
);

-- piers and abutments, numbered from 0 at the start abutment; read by position and by name
CREATE TABLE [下构布置信息表] (
  [PierAbutNum] INTEGER,
  [PierAbutStake] DOUBLE,
  [BentCapType] TEXT(50),
  [BodyType] TEXT(50),
  [ConnectType] TEXT(50),
  [FoundationType] TEXT(50),
  [BelowGroundDepth] DOUBLE,
  [DeckToCapTop] DOUBLE,
  [PierAbutAngle] DOUBLE,
  [PierAbutGradient] DOUBLE,
  [BriCntrToCapX] DOUBLE,
  [StakeOffset] DOUBLE,
  [CapOffsetX] DOUBLE,
  [CapOffsetY] DOUBLE,
  [BodyOffsetX] DOUBLE,
  [BodyOffsetY] DOUBLE,
  [ConnectOffsetX] DOUBLE,
  [ConnectOffsetY] DOUBLE
);

-- horizontal alignment elements in stake order (m, rad azimuths, 0 radius = straight)
CREATE TABLE [平曲线资料表] (
  [StartPointStake] DOUBLE,
  [CurveType] TEXT(50),
  [CurveDirect] TEXT(50),
  [StartPointRadii] DOUBLE,
  [EndPointRadii] DOUBLE,
  [A_Value] DOUBLE,
  [CurveLength] DOUBLE,
  [StartPointAngle] DOUBLE,
  [EndPointAngle] DOUBLE,
  [StartPointX] DOUBLE,
  [StartPointY] DOUBLE,
  [EndPointX] DOUBLE,
  [EndPointY] DOUBLE
);

-- vertical profile: grade-change points in stake order
CREATE TABLE [竖曲线资料表] (
  [TurnPointStake] DOUBLE,
  [TurnPointElev] DOUBLE,
  [TurnPointRadii] DOUBLE
);

-- subgrade design table
CREATE TABLE [路基设计表] (
  [CenterStake] DOUBLE,
  [Dist1] DOUBLE,
  [Dist2] DOUBLE,
  [Dist5] DOUBLE,
  [Dist6] DOUBLE,
  [Elev1] DOUBLE,
  [Elev2] DOUBLE,
  [Elev5] DOUBLE,
  [Elev6] DOUBLE
);

-- ground line along the route
CREATE TABLE [地形资料表] (
  [Stake] DOUBLE,
  [Elevation] DOUBLE
);

-- deck crossfall by stake range, per cent; read by position
CREATE TABLE [桥面横坡资料表] (
  [StartStake] DOUBLE,
  [EndStake] DOUBLE,
  [LeftSlope] DOUBLE,
  [RightSlope] DOUBLE
);

-- deck elevation points: the stake, then the transverse offsets (m, + right); read by position
CREATE TABLE [桥面高程计算点信息表] (
  [Stake] DOUBLE,
  [Offset1] DOUBLE,
  [Offset2] DOUBLE,
  [Offset3] DOUBLE,
  [Offset4] DOUBLE,
  [Offset5] DOUBLE
);

-- deck elevations written as text "%.3lf", same fields as the point table
CREATE TABLE [桥面高程信息表] (
  [Stake] TEXT(16),
  [Offset1] TEXT(16),
  [Offset2] TEXT(16),
  [Offset3] TEXT(16),
  [Offset4] TEXT(16),
  [Offset5] TEXT(16)
);

-- base points of the layout drawing's groups
CREATE TABLE [桥型布置图绘图状态表] (
  [GroupName] TEXT(255),
  [BasePointX] DOUBLE,
  [BasePointY] DOUBLE
);

-- boreholes
CREATE TABLE [钻孔资料表] (
  [DrillNumber] TEXT(50),
  [DrillStake] DOUBLE,
  [StratumNum] INTEGER
);

-- strata of each borehole, top down
CREATE TABLE [钻孔描述表] (
  [DrillNumber] TEXT(50),
  [StratumName] TEXT(50),
  [StratumElev] DOUBLE
);

-- water levels and river
CREATE TABLE [水文资料表] (
  [SW] DOUBLE,
  [LW] DOUBLE,
  [HW] DOUBLE,
  [BM] DOUBLE,
  [HM] DOUBLE,
  [b] DOUBLE,
  [h] DOUBLE,
  [MainRouteStake] DOUBLE
);

-- span division
CREATE TABLE [桥孔划分信息表] (
  [CenterStake] DOUBLE,
  [CrossAngle] DOUBLE,
  [StartStake] DOUBLE,
  [SectSum] INTEGER,
  [SpanSum] INTEGER
);

-- expansion joints
CREATE TABLE [伸缩缝信息表] (
  [JointStake] DOUBLE,
  [JointType] TEXT(50)
);

-- road crossed by the bridge
CREATE TABLE [被交道路信息表] (
  [StartStake] DOUBLE,
  [CrosswayWidth] DOUBLE,
  [Pitch] DOUBLE,
  [CleanHeight] DOUBLE
);

-- guard rails
CREATE TABLE [防撞护栏信息表] (
  [FenceType] TEXT(50)
);

-- superstructure by span; read by position and by name
CREATE TABLE [上构布置明细表] (
  [SpanNumber] INTEGER,
  [StructureType] TEXT(50),
  [SpanLength] DOUBLE
);

-- superstructure by unit (section of spans)
CREATE TABLE [上构布置信息表] (
  [SectNumber] INTEGER,
  [StructureType] TEXT(50),
  [SpansInSect] INTEGER,
  [SpanLength] DOUBLE
);

-- cone slopes at the two abutments; columns 1 to 3 read by position
CREATE TABLE [锥坡信息表] (
  [Position] TEXT(50),
  [TopOffset] DOUBLE,
  [ConeSlope] DOUBLE,
  [EmbankmentSlope] DOUBLE
);

-- approach slabs, first row at the start, second at the end
CREATE TABLE [桥头搭板信息表] (
  [Position] TEXT(50),
  [DivideNum] INTEGER,
  [StartStake] DOUBLE,
  [Length] DOUBLE,
  [StartWidth] DOUBLE,
  [EndWidth] DOUBLE,
  [StartAngle] DOUBLE,
  [EndAngle] DOUBLE,
  [CenterHeight] DOUBLE,
  [EndHeight] DOUBLE,
  [StartBotWidth1] DOUBLE,
  [StartBotWidth2] DOUBLE,
  [EndBotWidth1] DOUBLE,
  [EndBotWidth2] DOUBLE
);

-- deck pavement (cm)
CREATE TABLE [桥面铺装信息表] (
  [CenterThickness] DOUBLE,
  [LeftThickness] DOUBLE,
  [RightThickness] DOUBLE
);

-- simply supported constant-depth box girder by span (cm, degrees)
CREATE TABLE [简支等截面箱梁立面、平面信息表] (
  [InWhichSpan] INTEGER,
  [TransectType] TEXT(50),
  [BoxHeight] DOUBLE,
  [DiaphragmWidth] DOUBLE,
  [WebChangeSect] DOUBLE,
  [BoxLength] DOUBLE,
  [DistToBearing] DOUBLE,
  [CavityTopWidth] DOUBLE,
  [CavityTopHeight] DOUBLE,
  [CavityBotWidth] DOUBLE,
  [CavityBotHeight] DOUBLE,
  [StartPitch] DOUBLE,
  [EndPitch] DOUBLE
);

-- simply supported variable-depth box girder by span
CREATE TABLE [简支变截面箱梁立面、平面信息表] (
  [InWhichSpan] INTEGER,
  [TransectType] TEXT(50),
  [BoxEndHeight] DOUBLE,
  [BoxCenterHeight] DOUBLE,
  [EndLineLength] DOUBLE,
  [CenterLineLength] DOUBLE,
  [DiaphragmWidth] DOUBLE,
  [WebChangeSect] DOUBLE,
  [BoxLength] DOUBLE,
  [DistToBearing] DOUBLE,
  [CavityTopWidth] DOUBLE,
  [CavityTopHeight] DOUBLE,
  [CavityBotWidth] DOUBLE,
  [CavityBotHeight] DOUBLE,
  [StartPitch] DOUBLE,
  [EndPitch] DOUBLE
);

-- continuous constant-depth box girder by span
CREATE TABLE [连续等截面箱梁立面、平面信息表] (
  [InWhichSpan] INTEGER,
  [Position] TEXT(50),
  [TransectType] TEXT(50),
  [BoxHeight] DOUBLE,
  [DiaphragmWidthL] DOUBLE,
  [DiaphragmWidthR] DOUBLE,
  [WebChangeSect1] DOUBLE,
  [WebChangeSect2] DOUBLE,
  [BoxLength] DOUBLE,
  [DistToBearing] DOUBLE,
  [CavityTopWidth] DOUBLE,
  [CavityTopHeight] DOUBLE,
  [CavityBotWidth] DOUBLE,
  [CavityBotHeight] DOUBLE,
  [StartPitch] DOUBLE,
  [EndPitch] DOUBLE
);

-- continuous variable-depth box girder by span
CREATE TABLE [连续变截面箱梁立面、平面信息表] (
  [InWhichSpan] INTEGER,
  [Position] TEXT(50),
  [TransectType] TEXT(50),
  [BoxLength] DOUBLE,
  [BoxEndHeightL] DOUBLE,
  [BoxEndHeightR] DOUBLE,
  [BoxCenterHeight] DOUBLE,
  [EndLineLengthL] DOUBLE,
  [EndLineLengthR] DOUBLE,
  [CenterLineLength] DOUBLE,
  [DiaphragmPlyL] DOUBLE,
  [DiaphragmPlyR] DOUBLE,
  [DiaphragmWidthL] DOUBLE,
  [DiaphragmWidthR] DOUBLE,
  [WebChangeSect1] DOUBLE,
  [WebChangeSect2] DOUBLE,
  [CavityTopWidth1] DOUBLE,
  [CavityTopHeight1] DOUBLE,
  [CavityBotWidth1] DOUBLE,
  [CavityBotHeight1] DOUBLE,
  [CavityTopWidth2] DOUBLE,
  [CavityTopHeight2] DOUBLE,
  [CavityBotWidth2] DOUBLE,
  [CavityBotHeight2] DOUBLE,
  [StartPitch] DOUBLE,
  [EndPitch] DOUBLE,
  [DistToBearing] DOUBLE
);

-- single-cell box sections, Position "%d_跨中" / "%d_支点" (cm, slopes per cent)
CREATE TABLE [单箱单室箱梁横断面信息表] (
  [Position] TEXT(50),
  [TopWidth] DOUBLE,
  [BottomWidth] DOUBLE,
  [SuspendWidth1] DOUBLE,
  [SuspendWidth2] DOUBLE,
  [TopDeckPly] DOUBLE,
  [BottomDeckPly] DOUBLE,
  [WebPly] DOUBLE,
  [SuspendHeight1] DOUBLE,
  [SuspendHeight2] DOUBLE,
  [SuspendHeight3] DOUBLE,
  [SuspendHeight4] DOUBLE,
  [TopLeftSlope] DOUBLE,
  [TopRightSlope] DOUBLE,
  [BottomSlope] DOUBLE,
  [CavityTopWidth] DOUBLE,
  [CavityTopHeight] DOUBLE,
  [CavityBotWidth] DOUBLE,
  [CavityBotHeight] DOUBLE
);

-- multi-cell box sections
CREATE TABLE [单箱多室箱梁横断面信息表] (
  [Position] TEXT(50),
  [BoxNumber] INTEGER,
  [TopWidth] DOUBLE,
  [BottomWidth] DOUBLE,
  [SuspendWidth1] DOUBLE,
  [SuspendWidth2] DOUBLE,
  [TopDeckPly] DOUBLE,
  [BottomDeckPly] DOUBLE,
  [OutWebPly] DOUBLE,
  [CenterWebPly] DOUBLE,
  [SuspendHeight1] DOUBLE,
  [SuspendHeight2] DOUBLE,
  [SuspendHeight3] DOUBLE,
  [SuspendHeight4] DOUBLE,
  [TopLeftSlope] DOUBLE,
  [TopRightSlope] DOUBLE,
  [BottomSlope] DOUBLE,
  [CavityTopWidth] DOUBLE,
  [CavityTopHeight] DOUBLE,
  [CavityBotWidth] DOUBLE,
  [CavityBotHeight] DOUBLE
);

-- multi-box single-cell sections
CREATE TABLE [多箱单室箱梁横断面信息表] (
  [Position] TEXT(50),
  [BoxNumber] INTEGER,
  [TopWidth] DOUBLE,
  [BottomWidth] DOUBLE,
  [BottomSpace] DOUBLE,
  [SuspendWidth1] DOUBLE,
  [SuspendWidth2] DOUBLE,
  [ConnectWidth1] DOUBLE,
  [ConnectWidth2] DOUBLE,
  [TopDeckPly] DOUBLE,
  [BottomDeckPly] DOUBLE,
  [WebPly] DOUBLE,
  [SuspendHeight1] DOUBLE,
  [SuspendHeight2] DOUBLE,
  [SuspendHeight3] DOUBLE,
  [SuspendHeight4] DOUBLE,
  [TopLeftSlope] DOUBLE,
  [TopRightSlope] DOUBLE,
  [BottomSlope] DOUBLE,
  [BottomLeftSlope] DOUBLE,
  [BottomRightSlope] DOUBLE,
  [CavityTopWidth] DOUBLE,
  [CavityTopHeight] DOUBLE,
  [CavityBotWidth] DOUBLE,
  [CavityBotHeight] DOUBLE
);

-- hollow slabs by span
CREATE TABLE [空心板布置信息表] (
  [SlabInWhichSpan] INTEGER,
  [SlabsEverySpan] INTEGER,
  [TransverseDist] DOUBLE,
  [TransverseSlope] DOUBLE,
  [InsideSlabType] TEXT(50),
  [OutsideSlabType] TEXT(50)
);

-- inner hollow slab types
CREATE TABLE [中板尺寸信息表] (
  [SlabType] TEXT(50),
  [SlabLength] DOUBLE,
  [DistToBearing] DOUBLE,
  [SlabPitch] DOUBLE,
  [KeyHoleDiameter] DOUBLE,
  [Height] DOUBLE,
  [BottomWidth] DOUBLE,
  [TopWidth] DOUBLE,
  [JointTopWidth] DOUBLE,
  [JointTopHeight] DOUBLE,
  [JointBotWidth] DOUBLE,
  [JointBotHeight] DOUBLE,
  [JointToeHeight] DOUBLE,
  [CavityType] TEXT(50),
  [CavityNum] INTEGER,
  [CavityDist] DOUBLE,
  [CavityWidth] DOUBLE,
  [CavityHeight] DOUBLE,
  [CavityTopWidth] DOUBLE,
  [CavityTopHeight] DOUBLE,
  [CavityBotWidth] DOUBLE,
  [CavityBotHeight] DOUBLE
);

-- edge hollow slab types
CREATE TABLE [边板尺寸信息表] (
  [SlabType] TEXT(50),
  [SlabLength] DOUBLE,
  [DistToBearing] DOUBLE,
  [SlabPitch] DOUBLE,
  [KeyHoleDiameter] DOUBLE,
  [Height] DOUBLE,
  [BottomWidth] DOUBLE,
  [TopWidth] DOUBLE,
  [JointTopWidth] DOUBLE,
  [JointTopHeight] DOUBLE,
  [JointBotWidth] DOUBLE,
  [JointBotHeight] DOUBLE,
  [JointToeHeight] DOUBLE,
  [SuspendEndHeight] DOUBLE,
  [SuspendHeight] DOUBLE,
  [SuspendWidth] DOUBLE,
  [CavityType] TEXT(50),
  [CavityNum] INTEGER,
  [CavityDist] DOUBLE,
  [CavityWidth] DOUBLE,
  [CavityHeight] DOUBLE,
  [CavityTopWidth] DOUBLE,
  [CavityTopHeight] DOUBLE,
  [CavityBotWidth] DOUBLE,
  [CavityBotHeight] DOUBLE
);

-- T-beams by span; columns 4 and 5 read by position
CREATE TABLE [T梁布置信息表] (
  [TBeamInWhichSpan] INTEGER,
  [TBeamsEverySpan] INTEGER,
  [TransverseDist] DOUBLE,
  [TransverseSlope] DOUBLE,
  [InsideTBeamType] TEXT(50),
  [OutsideTBeamType] TEXT(50)
);

-- inner T-beam types (cm)
CREATE TABLE [中梁尺寸信息表] (
  [TBeamType] TEXT(50),
  [TBeamLength] DOUBLE,
  [DistToBearing] DOUBLE,
  [TBeamPitch] DOUBLE,
  [DistToChangeSect] DOUBLE,
  [ChangeSectLength] DOUBLE,
  [DiaphragmNum] INTEGER,
  [DistToDiaphragm] DOUBLE,
  [DiaphragmTopPly] DOUBLE,
  [DiaphragmBotPly] DOUBLE,
  [TopWidth] DOUBLE,
  [TBeamHeight] DOUBLE,
  [EndFlangePly] DOUBLE,
  [CenterFlangePly] DOUBLE,
  [RootFlangePly] DOUBLE,
  [FlangeWidth] DOUBLE,
  [DiaphragmWidth] DOUBLE,
  [DiaphragmHeight] DOUBLE,
  [DiaphragmDim_P] DOUBLE,
  [DiaphragmDim_Q] DOUBLE,
  [DiaphragmDim_R] DOUBLE,
  [DiaphragmDim_S] DOUBLE,
  [DiaphragmDim_T] DOUBLE,
  [DiaphragmDim_U] DOUBLE,
  [DiaphragmDim_V] DOUBLE,
  [DiaphragmDim_W] DOUBLE,
  [BotFlangeHeight1] DOUBLE,
  [ToeHeight1] DOUBLE,
  [BottomWidth1] DOUBLE,
  [WebWidth1] DOUBLE,
  [BotFlangeHeight2] DOUBLE,
  [ToeHeight2] DOUBLE,
  [BottomWidth2] DOUBLE,
  [WebWidth2] DOUBLE
);

-- edge T-beam types (cm)
CREATE TABLE [边梁尺寸信息表] (
  [TBeamType] TEXT(50),
  [TBeamLength] DOUBLE,
  [DistToBearing] DOUBLE,
  [TBeamPitch] DOUBLE,
  [DistToChangeSect] DOUBLE,
  [ChangeSectLength] DOUBLE,
  [DiaphragmNum] INTEGER,
  [DistToDiaphragm] DOUBLE,
  [DiaphragmTopPly] DOUBLE,
  [DiaphragmBotPly] DOUBLE,
  [TopWidth1] DOUBLE,
  [TopWidth2] DOUBLE,
  [TBeamHeight] DOUBLE,
  [EndFlangePly] DOUBLE,
  [CenterFlangePly] DOUBLE,
  [RootFlangePly] DOUBLE,
  [FlangeWidth1] DOUBLE,
  [FlangeWidth2] DOUBLE,
  [DiaphragmWidth] DOUBLE,
  [DiaphragmHeight] DOUBLE,
  [DiaphragmDim_P] DOUBLE,
  [DiaphragmDim_Q] DOUBLE,
  [DiaphragmDim_R] DOUBLE,
  [DiaphragmDim_S] DOUBLE,
  [DiaphragmDim_T] DOUBLE,
  [DiaphragmDim_U] DOUBLE,
  [DiaphragmDim_V] DOUBLE,
  [DiaphragmDim_W] DOUBLE,
  [BotFlangeHeight1] DOUBLE,
  [ToeHeight1] DOUBLE,
  [BottomWidth1] DOUBLE,
  [WebWidth1] DOUBLE,
  [BotFlangeHeight2] DOUBLE,
  [ToeHeight2] DOUBLE,
  [BottomWidth2] DOUBLE,
  [WebWidth2] DOUBLE
);

-- cap beams of kind 1, by position (cm)
CREATE TABLE [①类帽梁信息表] (
  [PierAbutmentNum] INTEGER,
  [L] DOUBLE,
  [B] DOUBLE,
  [H] DOUBLE,
  [cL] DOUBLE,
  [cH] DOUBLE,
  [cW] DOUBLE,
  [t] DOUBLE,
  [hB] DOUBLE,
  [eL] DOUBLE,
  [eR] DOUBLE
);

-- cap beams of kind 2, by position
CREATE TABLE [②类帽梁信息表] (
  [PierAbutmentNum] INTEGER,
  [CapShape] TEXT(50),
  [R] DOUBLE,
  [M] DOUBLE,
  [B] DOUBLE,
  [H] DOUBLE,
  [t] DOUBLE,
  [hB] DOUBLE,
  [eL] DOUBLE,
  [eR] DOUBLE
);

-- cap beams of kind 3, by position
CREATE TABLE [③类帽梁信息表] (
  [PierAbutmentNum] INTEGER,
  [c1] DOUBLE,
  [c2] DOUBLE,
  [c3] DOUBLE,
  [c4] DOUBLE,
  [c5] DOUBLE,
  [c6] DOUBLE,
  [c7] DOUBLE,
  [c8] DOUBLE,
  [c9] DOUBLE,
  [c10] DOUBLE,
  [c11] DOUBLE,
  [c12] DOUBLE,
  [c13] DOUBLE,
  [c14] DOUBLE,
  [c15] DOUBLE,
  [c16] DOUBLE
);

-- abutment caps on columns or rib plates, by position
CREATE TABLE [桩柱式、肋板式桥台帽梁信息表] (
  [PierAbutmentNum] INTEGER,
  [a1] DOUBLE,
  [a2] DOUBLE,
  [a3] DOUBLE,
  [a4] DOUBLE,
  [a5] DOUBLE,
  [a6] DOUBLE,
  [a7] DOUBLE,
  [a8] DOUBLE,
  [EarWallType] TEXT(50),
  [a10] DOUBLE,
  [a11] DOUBLE,
  [a12] DOUBLE,
  [a13] DOUBLE,
  [a14] DOUBLE,
  [a15] DOUBLE,
  [a16] DOUBLE,
  [a17] DOUBLE,
  [a18] DOUBLE,
  [a19] DOUBLE,
  [a20] DOUBLE
);

-- gravity U-abutment caps, by position
CREATE TABLE [重力式U型桥台帽梁信息表] (
  [PierAbutmentNum] INTEGER,
  [c1] DOUBLE,
  [c2] DOUBLE,
  [c3] DOUBLE,
  [c4] DOUBLE,
  [c5] DOUBLE,
  [c6] DOUBLE,
  [c7] DOUBLE,
  [c8] DOUBLE,
  [c9] DOUBLE,
  [c10] DOUBLE,
  [c11] DOUBLE
);

-- U-abutment bodies, by position
CREATE TABLE [U台台身信息表] (
  [PierAbutmentNum] INTEGER,
  [b1] DOUBLE,
  [b2] DOUBLE,
  [b3] DOUBLE,
  [b4] DOUBLE,
  [b5] DOUBLE,
  [b6] DOUBLE,
  [b7] DOUBLE,
  [b8] DOUBLE,
  [b9] DOUBLE,
  [b10] DOUBLE,
  [b11] DOUBLE,
  [b12] DOUBLE,
  [b13] TEXT(50)
);

-- U-abutment stepped footings, by position
CREATE TABLE [重力式U台台阶状基础信息表] (
  [PierAbutmentNum] INTEGER,
  [n] INTEGER,
  [f2] DOUBLE,
  [f3] DOUBLE,
  [f4] DOUBLE,
  [f5] DOUBLE
);

-- U-abutment toe-slab footings, by position
CREATE TABLE [重力式U台趾板式基础信息表] (
  [PierAbutmentNum] INTEGER,
  [f1] DOUBLE,
  [f2] DOUBLE,
  [f3] DOUBLE,
  [f4] DOUBLE,
  [f5] DOUBLE,
  [f6] DOUBLE
);

-- circular column bodies, by position; column 3 is written back
CREATE TABLE [圆形截面柱式墩身信息表] (
  [PierAbutmentNum] INTEGER,
  [n] INTEGER,
  [D] DOUBLE,
  [H] DOUBLE,
  [S] DOUBLE
);

-- rectangular column bodies; column 4 is written back
CREATE TABLE [矩形截面柱式墩身信息表] (
  [PierAbutmentNum] INTEGER,
  [n] INTEGER,
  [A] DOUBLE,
  [B] DOUBLE,
  [H] DOUBLE,
  [S] DOUBLE
);

-- pointed solid bodies; column 4 is written back
CREATE TABLE [尖端形截面实体式墩身信息表] (
  [PierAbutmentNum] INTEGER,
  [t] DOUBLE,
  [L] DOUBLE,
  [B] DOUBLE,
  [H] DOUBLE,
  [m] DOUBLE
);

-- round-ended solid bodies; column 3 is written back
CREATE TABLE [圆端形截面实体式墩身信息表] (
  [PierAbutmentNum] INTEGER,
  [L] DOUBLE,
  [B] DOUBLE,
  [H] DOUBLE,
  [m] DOUBLE
);

-- rectangular solid bodies; column 3 is written back
CREATE TABLE [矩形截面实体式墩身信息表] (
  [PierAbutmentNum] INTEGER,
  [L] DOUBLE,
  [W] DOUBLE,
  [H] DOUBLE,
  [n] DOUBLE
);

-- polygonal thin-wall bodies; column 9 is written back
CREATE TABLE [多边形截面薄壁墩身信息表] (
  [PierAbutmentNum] INTEGER,
  [L] DOUBLE,
  [t] DOUBLE,
  [E1] DOUBLE,
  [E2] DOUBLE,
  [T1] DOUBLE,
  [T2] DOUBLE,
  [M] DOUBLE,
  [K] DOUBLE,
  [H] DOUBLE,
  [J] DOUBLE
);

-- rib-plate abutment bodies, by position
CREATE TABLE [肋板式台身信息表] (
  [PierAbutmentNum] INTEGER,
  [n] INTEGER,
  [B] DOUBLE,
  [H] DOUBLE,
  [w] DOUBLE,
  [S] DOUBLE,
  [Theta] DOUBLE,
  [m] DOUBLE
);

-- pile caps of kind 1, by position
CREATE TABLE [①类承台信息表] (
  [PierAbutmentNum] INTEGER,
  [L] DOUBLE,
  [B] DOUBLE,
  [H] DOUBLE,
  [Theta] DOUBLE
);

-- pile caps of kind 2, by position
CREATE TABLE [②类承台信息表] (
  [PierAbutmentNum] INTEGER,
  [n] INTEGER,
  [a] DOUBLE,
  [g] DOUBLE,
  [e] DOUBLE,
  [t] DOUBLE,
  [s] DOUBLE,
  [H] DOUBLE,
  [Theta] DOUBLE
);

-- pile hats, by position
CREATE TABLE [桩帽信息表] (
  [PierAbutmentNum] INTEGER,
  [SectionType] TEXT(50),
  [a] DOUBLE,
  [b] DOUBLE,
  [H] DOUBLE
);

-- tie beams, by position
CREATE TABLE [系梁信息表] (
  [PierAbutmentNum] INTEGER,
  [b] DOUBLE,
  [Hb] DOUBLE
);

-- single-row pile foundations, by position (cm)
CREATE TABLE [单排桩基础信息表] (
  [PierAbutmentNum] INTEGER,
  [PileCount] INTEGER,
  [PileDiameter] DOUBLE,
  [PileLength] DOUBLE,
  [PileSpacing] DOUBLE
);

-- multi-row pile foundations, by position
CREATE TABLE [多排桩基础信息表] (
  [PierAbutmentNum] INTEGER,
  [n] INTEGER,
  [m] INTEGER,
  [D] DOUBLE,
  [L] DOUBLE,
  [S] DOUBLE,
  [R] DOUBLE
);

-- stepped spread footings, by position
CREATE TABLE [台阶状扩大基础信息表] (
  [PierAbutmentNum] INTEGER,
  [m] INTEGER,
  [N] INTEGER,
  [a] DOUBLE,
  [b] DOUBLE,
  [t] DOUBLE,
  [dx] DOUBLE,
  [dy] DOUBLE,
  [p] DOUBLE,
  [Theta] DOUBLE
);

-- trapezoid spread footings, by position
CREATE TABLE [梯形扩大基础信息表] (
  [PierAbutmentNum] INTEGER,
  [m] INTEGER,
  [a] DOUBLE,
  [b] DOUBLE,
  [a1] DOUBLE,
  [b1] DOUBLE,
  [H] DOUBLE,
  [h1] DOUBLE,
  [p] DOUBLE,
  [Theta] DOUBLE
);

-- staggered pile foundations (listed generically)
CREATE TABLE [梅花形桩基础信息表] (
  [PierAbutmentNum] INTEGER,
  [n] INTEGER,
  [D] DOUBLE,
  [L] DOUBLE,
  [S] DOUBLE
);

-- caisson foundations (listed generically)
CREATE TABLE [沉井基础信息表] (
  [PierAbutmentNum] INTEGER,
  [L] DOUBLE,
  [B] DOUBLE,
  [H] DOUBLE
);

-- box-girder rebar; column 0 is the girder key "(%d,%d)箱梁"
CREATE TABLE [钢筋混凝土箱梁普通钢筋布置信息表] (
  [箱梁编号] TEXT(50),
  [混凝土标号] INTEGER,
  [顶板上层纵向受力钢筋类型] TEXT(50),
  [顶板上层纵向受力钢筋直径] INTEGER,
  [顶板上层纵向搭接钢筋类型] TEXT(50),
  [顶板上层纵向搭接钢筋直径] INTEGER,
  [顶板上层纵向构造钢筋类型] TEXT(50),
  [顶板上层纵向构造钢筋直径] INTEGER,
  [顶板下层悬臂纵向构造钢筋类型] TEXT(50),
  [顶板下层悬臂纵向构造钢筋直径] INTEGER,
  [顶板下层跨中纵向构造钢筋类型] TEXT(50),
  [顶板下层跨中纵向构造钢筋直径] INTEGER,
  [顶板上层横向受力钢筋类型] TEXT(50),
  [顶板上层横向受力钢筋直径] INTEGER,
  [顶板下层悬臂横向构造钢筋类型] TEXT(50),
  [顶板下层悬臂横向构造钢筋直径] INTEGER,
  [顶板下层跨中横向受力钢筋类型] TEXT(50),
  [顶板下层跨中横向受力钢筋直径] INTEGER,
  [顶板横向梗腋钢筋类型] TEXT(50),
  [顶板横向梗腋钢筋直径] INTEGER,
  [顶板纵向梗腋钢筋类型] TEXT(50),
  [顶板纵向梗腋钢筋直径] INTEGER,
  [底板下层纵向受力钢筋类型] TEXT(50),
  [底板下层纵向受力钢筋直径] INTEGER,
  [底板下层纵向搭接钢筋类型] TEXT(50),
  [底板下层纵向搭接钢筋直径] INTEGER,
  [底板上层纵向构造钢筋类型] TEXT(50),
  [底板上层纵向构造钢筋直径] INTEGER,
  [底板横向构造钢筋类型] TEXT(50),
  [底板横向构造钢筋直径] INTEGER,
  [底板横向梗腋钢筋类型] TEXT(50),
  [底板横向梗腋钢筋直径] INTEGER,
  [底板纵向梗腋钢筋类型] TEXT(50),
  [底板纵向梗腋钢筋直径] INTEGER,
  [顶板上层纵向构造钢筋单侧根数] INTEGER,
  [顶板上层纵向钢筋组合数] INTEGER,
  [底板下层纵向钢筋组合数] INTEGER,
  [顶板跨中纵向主筋间距] DOUBLE,
  [顶板悬臂纵向钢筋间距] DOUBLE,
  [顶板横向钢筋间距] DOUBLE,
  [底板纵向主筋间距] DOUBLE,
  [底板横向钢筋间距] DOUBLE,
  [顶板上层钢筋保护层厚度] DOUBLE,
  [顶板下层钢筋保护层厚度] DOUBLE,
  [顶板悬臂外侧钢筋保护层厚度] DOUBLE,
  [底板下层钢筋保护层厚度] DOUBLE,
  [底板上层钢筋保护层厚度] DOUBLE,
  [顶板边跨梁端伸缩缝预留槽深度] DOUBLE,
  [顶板边跨梁端伸缩缝预留槽宽度] DOUBLE,
  [顶板端横隔板边缘上层横向钢筋加强段长度] DOUBLE,
  [顶板中横隔板边缘上层横向钢筋加强段长度] DOUBLE,
  [顶板上层横向加强钢筋直径] DOUBLE,
  [顶板下层跨中纵向构造钢筋是否通长布置] BIT,
  [底板上层纵向构造钢筋是否通长布置] BIT,
  [顶板上层纵向钢筋组合信息] TEXT(255),
  [底板下层纵向钢筋组合信息] TEXT(255),
  [腹板侧面构造钢筋类型] TEXT(50),
  [腹板侧面构造钢筋直径] INTEGER,
  [腹板侧面构造钢筋间距] DOUBLE,
  [腹板内箍筋类型] TEXT(50),
  [腹板内箍筋直径] INTEGER,
  [腹板纵向骨架钢筋片数] INTEGER,
  [腹板侧面保护层厚度] DOUBLE,
  [腹板横隔板箍筋间距] DOUBLE,
  [腹板端部箍筋间距] DOUBLE,
  [腹板跨中箍筋间距] DOUBLE,
  [腹板边跨外端箍筋根数] INTEGER,
  [腹板边跨内端箍筋根数] INTEGER,
  [腹板中跨一端箍筋根数] INTEGER,
  [腹板骨架斜筋类型] TEXT(50),
  [腹板骨架斜筋直径] INTEGER,
  [腹板骨架斜筋间距] DOUBLE,
  [腹板骨架边跨外端斜筋根数] INTEGER,
  [腹板骨架边跨内端斜筋根数] INTEGER,
  [腹板骨架中跨一端斜筋根数] INTEGER,
  [腹板骨架在支点处是否有直角钢筋] BIT,
  [腹板骨架中弯起钢筋根数] INTEGER,
  [腹板骨架中弯起钢筋信息] TEXT(255)
);

-- box-girder tendons; column 0 is the girder key
CREATE TABLE [钢筋混凝土箱梁预应力钢束布置信息表] (
  [箱梁编号] TEXT(50),
  [混凝土标号] INTEGER,
  [设计桥跨起点坐标X] DOUBLE,
  [设计桥跨起点坐标Y] DOUBLE,
  [钢束根数] INTEGER,
  [钢束编号] TEXT(255)
);

-- tendons
CREATE TABLE [钢束基本信息表] (
  [钢束编号] INTEGER,
  [工作长度] DOUBLE,
  [束数] INTEGER,
  [物理类型编号] INTEGER
);

-- tendon strand kinds
CREATE TABLE [钢束物理参数表] (
  [物理类型编号] INTEGER,
  [公称直径] DOUBLE,
  [公称面积] DOUBLE,
  [公称密度] DOUBLE,
  [每束股数] INTEGER,
  [孔道面积] DOUBLE
);

-- vertical control points of tendon 1 (one such table per tendon)
CREATE TABLE [第1号钢束竖弯几何参数表] (
  [导线点编号] INTEGER,
  [X坐标] DOUBLE,
  [Y坐标] DOUBLE,
  [半径R] DOUBLE
);

-- horizontal control points of tendon 1 (one such table per tendon)
CREATE TABLE [第1号钢束平弯几何参数表] (
  [导线点编号] INTEGER,
  [X坐标] DOUBLE,
  [Z坐标] DOUBLE,
  [半径R] DOUBLE
);

-- diaphragm rebar; column 0 is the diaphragm name
CREATE TABLE [钢筋混凝土横隔梁普通钢筋布置信息表] (
  [横隔梁名称] TEXT(50),
  [混凝土标号] INTEGER,
  [横隔梁支撑中心线数量] INTEGER,
  [左侧支撑中心线至边缘的距离] DOUBLE,
  [支撑中心线之间的距离] DOUBLE,
  [横隔梁箍筋间距] DOUBLE,
  [骨架上层钢筋类型] TEXT(50),
  [骨架上层钢筋直径] INTEGER,
  [骨架下层钢筋类型] TEXT(50),
  [骨架下层钢筋直径] INTEGER,
  [骨架斜筋类型] TEXT(50),
  [骨架斜筋直径] INTEGER,
  [骨架斜筋间距] DOUBLE,
  [骨架边柱外侧斜筋根数] INTEGER,
  [骨架边柱内侧斜筋根数] INTEGER,
  [骨架内柱一侧斜筋根数] INTEGER,
  [骨架中弯起钢筋的根数] INTEGER,
  [骨架中弯起钢筋信息] TEXT(255),
  [骨架钢筋片数] INTEGER,
  [箍筋支数] INTEGER,
  [箍筋类型] TEXT(50),
  [箍筋直径] INTEGER,
  [侧面抗裂钢筋类型] TEXT(50),
  [抗裂钢筋直径] INTEGER,
  [抗裂钢筋间距] DOUBLE,
  [侧面保护层厚度] DOUBLE
);

-- pile rebar, by position
CREATE TABLE [桩基础钢筋布置信息表] (
  [墩台号] INTEGER,
  [桩数] INTEGER,
  [桩径] DOUBLE,
  [桩长] DOUBLE,
  [无主筋段长度] DOUBLE,
  [长主筋段长度] DOUBLE,
  [主筋直径] DOUBLE,
  [主筋根数] INTEGER,
  [主筋保护层厚度] DOUBLE,
  [主筋扩散角] DOUBLE,
  [锚固箍筋直径] DOUBLE,
  [加劲箍筋直径] DOUBLE,
  [定位筋直径] DOUBLE,
  [螺旋筋直径] DOUBLE,
  [加密段长度] DOUBLE,
  [加密段螺距] DOUBLE,
  [一般螺距] DOUBLE,
  [桩头嵌入长度] DOUBLE,
  [主筋等级] INTEGER,
  [锚固箍筋等级] INTEGER,
  [加劲箍筋等级] INTEGER,
  [定位筋等级] INTEGER,
  [螺旋筋等级] INTEGER
);

-- circular column rebar, by position
CREATE TABLE [圆形截面柱式墩身钢筋布置信息表] (
  [PierNo] INTEGER,
  [ColumnCount] INTEGER,
  [ColumnDiameter] DOUBLE,
  [BodyHeight] DOUBLE,
  [MainBarCount] INTEGER,
  [MainBarDiameter] DOUBLE,
  [TopRingDiameter] DOUBLE,
  [BottomRingDiameter] DOUBLE,
  [StiffenerDiameter] DOUBLE,
  [SpiralDiameter] DOUBLE,
  [TopDenseLength] DOUBLE,
  [BottomDenseLength] DOUBLE,
  [DensePitch] DOUBLE,
  [NormalPitch] DOUBLE,
  [MainBarCover] DOUBLE,
  [TopFlareAngle] DOUBLE,
  [BottomFlareAngle] DOUBLE,
  [MainBarGrade] INTEGER,
  [TopRingGrade] INTEGER,
  [BottomRingGrade] INTEGER,
  [SpiralGrade] INTEGER,
  [StiffenerGrade] INTEGER
);

-- rectangular column rebar, by position
CREATE TABLE [矩形截面柱式墩身钢筋布置信息表] (
  [PierNo] INTEGER,
  [ColumnCount] INTEGER,
  [SectionWidth] DOUBLE,
  [SectionDepth] DOUBLE,
  [BodyHeight] DOUBLE,
  [BottomAnchorage] DOUBLE,
  [TopAnchorage] DOUBLE,
  [WidthBarIntervals] INTEGER,
  [WidthBarSpacing] DOUBLE,
  [DepthBarIntervals] INTEGER,
  [DepthBarSpacing] DOUBLE,
  [MainBarDiameter] DOUBLE,
  [SideBarDiameter] DOUBLE,
  [StirrupDiameter] DOUBLE,
  [TieDiameter] DOUBLE,
  [StirrupSpacing] DOUBLE,
  [TieLevelSpacing] DOUBLE,
  [TiesPerLevel] INTEGER,
  [MainBarGrade] INTEGER,
  [SideBarGrade] INTEGER,
  [TieGrade] INTEGER,
  [StirrupGrade] INTEGER
);

-- rectangular solid body rebar, by position
CREATE TABLE [矩形截面实体式墩身钢筋布置信息表] (
  [墩台号] INTEGER,
  [数量] INTEGER,
  [顶宽B1] DOUBLE,
  [顶厚T1] DOUBLE,
  [底宽B2] DOUBLE,
  [底厚T2] DOUBLE,
  [高度H] DOUBLE,
  [锚固长度La] DOUBLE,
  [N1单面根数] INTEGER,
  [N1边距e1] DOUBLE,
  [N2单面根数] INTEGER,
  [N1保护层e2] DOUBLE,
  [竖筋顶距c] DOUBLE,
  [N1直径] DOUBLE,
  [N2直径] DOUBLE,
  [N3直径] DOUBLE,
  [N4直径] DOUBLE,
  [箍筋间距] DOUBLE,
  [拉筋层距] DOUBLE,
  [每层拉筋数] INTEGER,
  [N1等级] INTEGER,
  [N2等级] INTEGER,
  [N4等级] INTEGER,
  [N3等级] INTEGER
);

-- rib-plate abutment body rebar, by position
CREATE TABLE [肋板式台身钢筋布置信息表] (
  [墩台号] INTEGER,
  [肋板数] INTEGER,
  [高度H] DOUBLE,
  [顶厚L1] DOUBLE,
  [前坡m] DOUBLE,
  [宽度T] DOUBLE,
  [横向间隔数n1] INTEGER,
  [横向间距D1] DOUBLE,
  [箍筋间隔数n2] INTEGER,
  [箍筋间距D2] DOUBLE,
  [锚固区箍筋间隔数n3] INTEGER,
  [锚固区箍筋间距D3] DOUBLE,
  [顶厚间隔数n4] INTEGER,
  [顶厚间距D4] DOUBLE,
  [侧面N2根数n5] INTEGER,
  [N2间距D5] DOUBLE,
  [备注] TEXT(50),
  [N1钢筋] TEXT(50),
  [N2钢筋] TEXT(50),
  [N3钢筋] TEXT(50),
  [N4钢筋] TEXT(50),
  [N5钢筋] TEXT(50)
);

-- tie-beam rebar, by position
CREATE TABLE [桥墩系梁钢筋布置信息表] (
  [N] INTEGER,
  [nc] INTEGER,
  [S] DOUBLE,
  [B] DOUBLE,
  [H] DOUBLE,
  [Dc] DOUBLE,
  [Dp] DOUBLE,
  [La] DOUBLE,
  [a2] DOUBLE,
  [kx] INTEGER,
  [ax] DOUBLE,
  [ky] INTEGER,
  [ay] DOUBLE,
  [g1] INTEGER,
  [g2] INTEGER,
  [d1] DOUBLE,
  [d2] DOUBLE
);

-- abutment ear-wall rebar, by position
CREATE TABLE [肋板式桥台耳墙钢筋布置信息表] (
  [N] INTEGER,
  [t] DOUBLE,
  [alpha] DOUBLE,
  [L] DOUBLE,
  [H1] DOUBLE,
  [H2] DOUBLE,
  [Hf] DOUBLE,
  [la] DOUBLE,
  [b] DOUBLE,
  [q1] INTEGER,
  [s1] DOUBLE,
  [q2] INTEGER,
  [s2] DOUBLE,
  [m1] INTEGER,
  [r1] DOUBLE,
  [m2] INTEGER,
  [r2] DOUBLE,
  [g] DOUBLE,
  [r3] DOUBLE,
  [G1] INTEGER,
  [G2] INTEGER,
  [G3] INTEGER,
  [G4] INTEGER,
  [G5] INTEGER,
  [G6] INTEGER,
  [D1] DOUBLE,
  [D2] DOUBLE,
  [D3] DOUBLE,
  [D4] DOUBLE,
  [D5] DOUBLE,
  [D6] DOUBLE
);

-- abutment back-wall rebar, by position
CREATE TABLE [肋板式桥台背墙钢筋布置信息表] (
  [N] INTEGER,
  [L] DOUBLE,
  [t] DOUBLE,
  [H] DOUBLE,
  [alpha] DOUBLE,
  [bp] DOUBLE,
  [bt] DOUBLE,
  [bv] DOUBLE,
  [bs] DOUBLE,
  [la] DOUBLE,
  [nh] INTEGER,
  [reserve] DOUBLE,
  [m1] INTEGER,
  [r1] DOUBLE,
  [m2] INTEGER,
  [r2] DOUBLE,
  [s] DOUBLE,
  [lh] DOUBLE,
  [G1] INTEGER,
  [G2] INTEGER,
  [G3] INTEGER,
  [G4] INTEGER,
  [G5] INTEGER,
  [D1] DOUBLE,
  [D2] DOUBLE,
  [D3] DOUBLE,
  [D4] DOUBLE,
  [D5] DOUBLE
);

-- approach slab rebar, by position
CREATE TABLE [桥头搭板钢筋布置信息表] (
  [SlabNumber] INTEGER,
  [SlabLength] DOUBLE,
  [StartWidth] DOUBLE,
  [EndWidth] DOUBLE,
  [StartAngle] DOUBLE,
  [EndAngle] DOUBLE,
  [SlabThickness] DOUBLE,
  [TransverseSpaces] INTEGER,
  [LongitudinalSpaces] INTEGER,
  [BarGrade1] INTEGER,
  [BarGrade2] INTEGER,
  [BarGrade3] INTEGER,
  [BarGrade4] INTEGER,
  [BarGrade5] INTEGER,
  [BarDiameter1] DOUBLE,
  [BarDiameter2] DOUBLE,
  [BarDiameter3] DOUBLE,
  [BarDiameter4] DOUBLE,
  [BarDiameter5] DOUBLE
);

-- pile cap rebar, by position
CREATE TABLE [一类承台钢筋布置信息表] (
  [CapNumber] INTEGER,
  [CapLength] DOUBLE,
  [CapWidth] DOUBLE,
  [CapThickness] DOUBLE,
  [PilesAlongLength] INTEGER,
  [PilesAlongWidth] INTEGER,
  [PileSpacingAlongLength] DOUBLE,
  [PileSpacingAlongWidth] DOUBLE,
  [PileDiameter] DOUBLE,
  [BottomLayerHeight] DOUBLE,
  [SpacingAcrossWidth] DOUBLE,
  [SideBarSpacing] DOUBLE,
  [SpacingAlongLength] DOUBLE,
  [BarGrade1] INTEGER,
  [BarGrade2] INTEGER,
  [BarGrade3] INTEGER,
  [BarGrade4] INTEGER,
  [BarGrade5] INTEGER,
  [BarGrade6] INTEGER,
  [BarDiameter1] DOUBLE,
  [BarDiameter2] DOUBLE,
  [BarDiameter3] DOUBLE,
  [BarDiameter4] DOUBLE,
  [BarDiameter5] DOUBLE,
  [BarDiameter6] DOUBLE
);

-- stepped footing rebar, by position
CREATE TABLE [台阶状扩大基础钢筋布置信息表] (
  [PierAbutmentNumber] INTEGER,
  [UpperStepWidth] DOUBLE,
  [UpperStepLength] DOUBLE,
  [WidthProjection] DOUBLE,
  [LengthProjection] DOUBLE,
  [UpperStepHeight] DOUBLE,
  [LowerStepHeight] DOUBLE,
  [LengthSpacing] DOUBLE,
  [ProjectionSpacing] DOUBLE,
  [UpperSideSpacing] DOUBLE,
  [LowerSideSpacing] DOUBLE,
  [WidthSpacing] DOUBLE,
  [BarGrade1] INTEGER,
  [BarGrade2] INTEGER,
  [BarGrade3] INTEGER,
  [BarGrade4] INTEGER,
  [BarGrade5] INTEGER,
  [BarGrade6] INTEGER,
  [BarGrade7] INTEGER,
  [BarGrade8] INTEGER,
  [BarDiameter1] DOUBLE,
  [BarDiameter2] DOUBLE,
  [BarDiameter3] DOUBLE,
  [BarDiameter4] DOUBLE,
  [BarDiameter5] DOUBLE,
  [BarDiameter6] DOUBLE,
  [BarDiameter7] DOUBLE,
  [BarDiameter8] DOUBLE
);

-- multi-column cap-beam rebar; column 0 names the cap
CREATE TABLE [墩台帽梁钢筋布置信息表] (
  [帽梁名称] TEXT(50),
  [帽梁长度] DOUBLE,
  [帽梁宽度] DOUBLE,
  [帽梁高度] DOUBLE,
  [帽梁顶部宽度] DOUBLE,
  [帽梁顶部高度] DOUBLE,
  [抹角长度] DOUBLE,
  [抹角高度] DOUBLE,
  [挡块厚度] DOUBLE,
  [挡块高度] DOUBLE,
  [挡块左襟边] DOUBLE,
  [挡块右襟边] DOUBLE,
  [挡块二厚度] DOUBLE,
  [挡块二高度] DOUBLE,
  [挡块二左襟边] DOUBLE,
  [挡块二右襟边] DOUBLE,
  [立柱间距] DOUBLE,
  [立柱顺桥向宽] DOUBLE,
  [立柱横桥向宽] DOUBLE,
  [左立柱距离] DOUBLE,
  [桥墩斜度] DOUBLE,
  [上缘保护层] DOUBLE,
  [下缘保护层] DOUBLE,
  [边缘保护层] DOUBLE,
  [最下层水平分布钢筋中心至帽梁底距离] DOUBLE,
  [水平分布钢筋间距] DOUBLE,
  [梁顶分布钢筋间距] DOUBLE,
  [上缘直通主筋直径] DOUBLE,
  [下缘直通主筋直径] DOUBLE,
  [水平分布钢筋直径] DOUBLE,
  [箍筋直径] DOUBLE,
  [梁顶分布钢筋直径] DOUBLE,
  [梁顶箍筋直径] DOUBLE,
  [跨中箍筋间距] DOUBLE,
  [悬臂箍筋间距] DOUBLE,
  [箍筋加密间距] DOUBLE,
  [柱顶箍筋间距] DOUBLE,
  [立柱个数] INTEGER,
  [水平分布钢筋根数] INTEGER,
  [箍筋肢数] INTEGER,
  [梁顶箍筋肢数] INTEGER,
  [边柱外侧箍筋加密个数] INTEGER,
  [边柱内侧箍筋加密个数] INTEGER,
  [中柱两侧箍筋加密个数] INTEGER,
  [立柱形状] TEXT(50),
  [骨架布置方式] TEXT(50),
  [水平分布钢筋等级] TEXT(50),
  [箍筋等级] TEXT(50),
  [梁顶分布钢筋等级] TEXT(50),
  [梁顶箍筋等级] TEXT(50),
  [骨架A弯起钢筋位置] TEXT(255),
  [骨架B弯起钢筋位置] TEXT(255),
  [骨架C弯起钢筋位置] TEXT(255),
  [骨架D弯起钢筋位置] TEXT(255),
  [骨架A短斜筋位置] TEXT(255),
  [骨架B短斜筋位置] TEXT(255),
  [骨架C短斜筋位置] TEXT(255),
  [骨架D短斜筋位置] TEXT(255)
);

-- double-column cap-beam rebar and tendons; column 0 names the cap
CREATE TABLE [双柱墩帽梁钢筋布置信息表] (
  [帽梁名称] TEXT(50),
  [帽梁长度] DOUBLE,
  [上缘宽度] DOUBLE,
  [下缘宽度] DOUBLE,
  [襟边宽度] DOUBLE,
  [帽梁高度] DOUBLE,
  [抹角长度] DOUBLE,
  [抹角高度] DOUBLE,
  [挡块厚度] DOUBLE,
  [挡块高度] DOUBLE,
  [挡块左襟边] DOUBLE,
  [挡块右襟边] DOUBLE,
  [立柱间距] DOUBLE,
  [立柱顺桥向宽] DOUBLE,
  [立柱横桥向宽] DOUBLE,
  [左立柱距离] DOUBLE,
  [上缘保护层] DOUBLE,
  [下缘保护层] DOUBLE,
  [边缘保护层] DOUBLE,
  [最下层水平分布钢筋中心至帽梁底距离] DOUBLE,
  [间距] DOUBLE,
  [上缘骨架钢筋直径] DOUBLE,
  [下缘骨架钢筋直径] DOUBLE,
  [上缘非骨架筋直径] DOUBLE,
  [下缘非骨架筋直径] DOUBLE,
  [直径] DOUBLE,
  [箍筋直径] DOUBLE,
  [跨中箍筋间距] DOUBLE,
  [悬臂箍筋间距] DOUBLE,
  [箍筋加密间距] DOUBLE,
  [柱顶箍筋间距] DOUBLE,
  [骨架间距] DOUBLE,
  [根数] INTEGER,
  [箍筋肢数] INTEGER,
  [边柱外侧箍筋加密个数] INTEGER,
  [边柱内侧箍筋加密个数] INTEGER,
  [中柱两侧箍筋加密个数] INTEGER,
  [骨架片数] INTEGER,
  [立柱形状] TEXT(50),
  [上缘主筋布置方式] TEXT(255),
  [下缘主筋布置方式] TEXT(255),
  [等级] TEXT(50),
  [箍筋等级] TEXT(50),
  [骨架弯起钢筋位置] TEXT(255),
  [骨架短斜筋位置] TEXT(255),
  [公称直径] DOUBLE,
  [公称面积] DOUBLE,
  [每沿米重量] DOUBLE,
  [波纹管直径] DOUBLE,
  [张拉控制应力] DOUBLE,
  [弹性模量] DOUBLE,
  [管道摩阻系数] DOUBLE,
  [工作长度] DOUBLE,
  [钢束类型数] DOUBLE,
  [梁端钢束横断面] TEXT(255),
  [支点钢束横断面] TEXT(255),
  [跨中钢束横断面] TEXT(255),
  [钢束立面] TEXT(255)
);

-- single-column cap-beam rebar and tendons; column 0 names the cap
CREATE TABLE [独柱墩帽梁钢筋布置信息表] (
  [帽梁名称] TEXT(50),
  [帽梁长度B1] DOUBLE,
  [帽梁长度B2] DOUBLE,
  [帽梁长度B3] DOUBLE,
  [帽梁长度B4] DOUBLE,
  [帽梁高度H1] DOUBLE,
  [帽梁高度H2] DOUBLE,
  [帽梁宽度C] DOUBLE,
  [帽梁坡度i1] DOUBLE,
  [帽梁坡度i2] DOUBLE,
  [帽梁坡度i3] DOUBLE,
  [立柱顺桥向宽D] DOUBLE,
  [立柱横桥向宽W] DOUBLE,
  [上缘保护层] DOUBLE,
  [下缘保护层] DOUBLE,
  [边缘保护层] DOUBLE,
  [上缘直通主筋直径] DOUBLE,
  [下缘直通主筋直径] DOUBLE,
  [最下层水平分布钢筋中心至帽梁底距离] DOUBLE,
  [间距] DOUBLE,
  [直径] DOUBLE,
  [箍筋直径] DOUBLE,
  [悬臂箍筋间距] DOUBLE,
  [箍筋加密间距] DOUBLE,
  [柱顶箍筋间距] DOUBLE,
  [最外侧箍筋到梁端距离] DOUBLE,
  [根数] INTEGER,
  [箍筋肢数] INTEGER,
  [中柱两侧箍筋加密个数] INTEGER,
  [立柱形状] TEXT(50),
  [骨架布置方式] TEXT(50),
  [等级] TEXT(50),
  [箍筋等级] TEXT(50),
  [骨架A弯起钢筋位置] TEXT(255),
  [骨架B弯起钢筋位置] TEXT(255),
  [骨架C弯起钢筋位置] TEXT(255),
  [骨架D弯起钢筋位置] TEXT(255),
  [骨架A短斜筋位置] TEXT(255),
  [骨架B短斜筋位置] TEXT(255),
  [骨架C短斜筋位置] TEXT(255),
  [骨架D短斜筋位置] TEXT(255),
  [公称直径] DOUBLE,
  [公称面积] DOUBLE,
  [每沿米重量] DOUBLE,
  [波纹管直径] DOUBLE,
  [张拉控制应力] DOUBLE,
  [弹性模量] DOUBLE,
  [管道摩阻系数] DOUBLE,
  [钢束类型数] DOUBLE,
  [钢束横断面布置] TEXT(255),
  [钢束立面布置] TEXT(255)
);

-- inverted-T double-column cap-beam rebar and tendons; column 0 names the cap
CREATE TABLE [倒T形截面双柱墩帽梁钢筋布置信息表] (
  [帽梁名称] TEXT(50),
  [帽梁长度B1] DOUBLE,
  [帽梁顶宽W1] DOUBLE,
  [帽梁底宽W2] DOUBLE,
  [帽梁全宽W] DOUBLE,
  [帽梁高度H1] DOUBLE,
  [帽梁高度H2] DOUBLE,
  [帽梁高度H3] DOUBLE,
  [帽梁高度H4] DOUBLE,
  [抹角长度B2] DOUBLE,
  [抹角高度H5] DOUBLE,
  [挡块厚度S] DOUBLE,
  [挡块高度T] DOUBLE,
  [挡块左襟边D1] DOUBLE,
  [挡块右襟边D2] DOUBLE,
  [立柱间距C] DOUBLE,
  [立柱顺桥向宽D] DOUBLE,
  [立柱横桥向宽E] DOUBLE,
  [左立柱距离A] DOUBLE,
  [上缘保护层] DOUBLE,
  [下缘保护层] DOUBLE,
  [边缘保护层] DOUBLE,
  [最下层水平分布钢筋中心至帽梁底距离] DOUBLE,
  [间距] DOUBLE,
  [跨中箍筋间距] DOUBLE,
  [悬臂箍筋间距] DOUBLE,
  [箍筋加密间距] DOUBLE,
  [柱顶箍筋间距] DOUBLE,
  [上缘骨架钢筋直径] DOUBLE,
  [下缘骨架钢筋直径] DOUBLE,
  [上缘非骨架筋直径] DOUBLE,
  [下缘非骨架筋直径] DOUBLE,
  [直径] DOUBLE,
  [箍筋直径] DOUBLE,
  [斜撑筋直径] DOUBLE,
  [骨架间距] DOUBLE,
  [根数] INTEGER,
  [箍筋肢数] INTEGER,
  [边柱外侧箍筋加密个数] INTEGER,
  [边柱内侧箍筋加密个数] INTEGER,
  [中柱两侧箍筋加密个数] INTEGER,
  [骨架片数] INTEGER,
  [立柱形状] TEXT(50),
  [上缘左侧主筋布置方式] TEXT(255),
  [上缘中部主筋布置方式] TEXT(255),
  [上缘右侧主筋布置方式] TEXT(255),
  [下缘主筋布置方式] TEXT(255),
  [等级] TEXT(50),
  [箍筋等级] TEXT(50),
  [骨架弯起钢筋位置] TEXT(255),
  [骨架短斜筋位置] TEXT(255),
  [斜撑筋等级] TEXT(50),
  [设置斜撑筋] BIT,
  [公称直径] DOUBLE,
  [公称面积] DOUBLE,
  [每沿米重量] DOUBLE,
  [波纹管直径] DOUBLE,
  [张拉控制应力] DOUBLE,
  [弹性模量] DOUBLE,
  [管道摩阻系数] DOUBLE,
  [工作长度] DOUBLE,
  [钢束类型数] DOUBLE,
  [梁端钢束横断面] TEXT(255),
  [支点钢束横断面] TEXT(255),
  [跨中钢束横断面] TEXT(255),
  [钢束立面] TEXT(255)
);
