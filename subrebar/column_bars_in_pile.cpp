#include "subrebar/column_bars_in_pile.h"

CString ColumnBarsInPileRefusal(const ColumnBarsInPile& b) {
    const bool wider = b.columnD > b.pileD + 1e-6, outside = b.barsOuter > b.pileD / 2 + 1e-6;
    if (!wider && !outside) return {};
    CString message;
    message.Format("数据错误：%d号墩台的立柱（%s）宽%.1fcm，直接立于桩径%.1fcm的桩（%s）顶，%s其主筋伸入桩内%.0fcm，"
                   "外缘距桩轴%.1fcm%s，不能绘图。",
                   b.pier, b.columnTables.c_str(), b.columnD, b.pileD, b.pileTables.c_str(), wider ? "宽于桩身，" : "",
                   b.reach, b.barsOuter, outside ? "，在桩身以外" : "");
    return message;
}

std::string ColumnBarsInPileWarning(const ColumnBarsInPile& b) {
    const double clear = b.spiralInner - b.barsOuter;
    if (!(clear < b.barDiameter)) return {};
    CString line;
    line.Format("立柱（%s）伸入桩内%.0fcm的主筋外缘距桩轴%.1fcm，桩（%s）螺旋筋内缘距桩轴%.1fcm，净距仅%.1fcm，"
                "小于立柱主筋直径%.1fcm。",
                b.columnTables.c_str(), b.reach, b.barsOuter, b.pileTables.c_str(), b.spiralInner, clear,
                b.barDiameter);
    return static_cast<LPCTSTR>(line);
}
