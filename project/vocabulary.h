// The names the program shares with the project and the settings, spelt once: the tables the
// system writes itself, the drawing types, the settings keys of the current drawing, and the
// messages that name the drawing list. A drawer says kLayoutStateTable, not the table's name again.
#pragma once
#include "platform/mfc/cstring.h"

// The project's drawing list, one row per drawing (its type, sheet, scales and coordinate frames).
inline constexpr const char kDrawingLayoutTable[] = "图形布置信息表";
inline constexpr const char kNoDrawingLayoutTable[] = "数据库中不存在图形布置信息表！";
inline constexpr const char kDrawingLayoutTableFailed[] = "打开图形布置信息表失败！";

// The drawing types, as [图形布置信息表] and the "Current Drawing" settings write them. A general
// drawing's row says which half of the bridge it draws ("上构一般构造图", "下构一般构造图").
inline constexpr const char kLayoutDrawingType[] = "桥型布置图";
inline constexpr const char kGeneralDrawingType[] = "一般构造图";
inline constexpr const char kSuperstructureGeneralDrawingType[] = "上构一般构造图";
inline constexpr const char kSubstructureGeneralDrawingType[] = "下构一般构造图";
inline constexpr const char kParametricRebarDrawingType[] = "参数化钢筋图";
inline constexpr const char kInteractiveRebarDrawingType[] = "交互式钢筋图";

// Each drawing's state table: the base point of each placed view, by group name.
CString DrawingStateTable(const char* drawingName);
// The bridge layout drawing's, DrawingStateTable(kLayoutDrawingType).
inline constexpr const char kLayoutStateTable[] = "桥型布置图绘图状态表";

// The settings subkey of the current drawing and its values.
inline constexpr const char kCurrentDrawing[] = "Current Drawing";
inline constexpr const char kDrawingNameValue[] = "DrawingName";
inline constexpr const char kDrawingTypeValue[] = "DrawingType";
inline constexpr const char kDrawingObjectValue[] = "DrawingObject";  // the half drawn
inline constexpr const char kTemplateFileNameValue[] = "TemplateFileName";
