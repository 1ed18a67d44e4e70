// The layers of the drawings: 图框 sheet frame, 标注 dimensions and arrows, 注释 symbols and labels,
// 表格 tables, 标题 titles, 附注 notes, 虚线 hidden lines, 点划线 axes, 桥梁 bridge layout, terrain,
// geology and water, 路线 route, 结构 outlines, 钢筋 rebar, Travenna the hidden layer that receives
// rebar entities when views become sheet blocks, 排图 the inserted sheet blocks.
#include "draw/layer_def_table.h"

const LayerDefRow LayerDefTable[kLayerDefCount] = {
    {"图框", "CONTINUOUS", 1, "实线，红色"},
    {"标注", "CONTINUOUS", 1, "实线，红色"},
    {"注释", "CONTINUOUS", 1, "实线，红色"},
    {"表格", "CONTINUOUS", 210, "实线，粉红色"},
    {"标题", "CONTINUOUS", 210, "实线，粉红色"},
    {"附注", "CONTINUOUS", 210, "实线，粉红色"},
    {"虚线", "Acad_iso02w100", 210, "虚线，粉红色"},
    {"点划线", "Acad_iso10w100", 7, "点划线，黑色"},
    {"桥梁", "CONTINUOUS", 5, "实线，蓝色"},
    {"地形地物", "CONTINUOUS", 3, "实线，绿色"},
    {"地质", "CONTINUOUS", 3, "实线，绿色"},
    {"水文", "CONTINUOUS", 3, "实线，绿色"},
    {"路线", "CONTINUOUS", 5, "实线，蓝色"},
    {"结构", "CONTINUOUS", 7, "实线，黑色"},
    {"钢筋", "CONTINUOUS", 5, "实线，蓝色"},
    {"Travenna", "CONTINUOUS", 5, "实线，蓝色"},
    {"排图", "CONTINUOUS", 7, "实线，黑色"},
};
