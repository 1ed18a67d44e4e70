/*
 * Words the messages about a row's height that differs from the one worked out from the layout,
 * and prints them. The two height functions only build text, empty when nothing differs; SayLines
 * does the printing and records what it printed.
 */
#include "subrebar/sheet_heights.h"

CString ColumnRowHeightLine(int pier, const char* rebarTable, const char* label, double bodyHeight,
                            const BodyHeights& heights, bool chosen) {
    const std::vector<double>& h = heights.members;
    bool alike = true, stored = true;
    for (double v : h) {
        alike = alike && SameColumnHeight(v, h.front());
        stored = stored && SameColumnHeight(v, bodyHeight);
    }
    // An empty list must leave here, since h.front() is read below. With columns of 2068.347 and
    // 2048.847 and a row of 2068.347, one column still differs, so the line is said, in the
    // sloped-cap wording.
    if (h.empty() || stored) return {};
    CString line;
    if (alike) {
        line.Format("%d号墩台：%s的%s为%s，按布置计算立柱高为%s，本图按后者绘制并计入钢筋明细表。", pier, rebarTable, label,
                    static_cast<LPCTSTR>(TableSizeText(bodyHeight)), static_cast<LPCTSTR>(TableSizeText(h.front())));
        return line;
    }
    line.Format("%d号墩台：帽梁横坡%s%%，各柱高不同，按布置计算为%s；%s的%s为%s。本图各柱按其高绘制并分列钢筋明细表%s。", pier,
                static_cast<LPCTSTR>(FigureText(heights.gradient, 0.001)), static_cast<LPCTSTR>(BodyHeightsText(heights)),
                rebarTable, label, static_cast<LPCTSTR>(TableSizeText(bodyHeight)),
                chosen ? static_cast<LPCTSTR>("，钢筋大样按" + BodyMemberName(heights.bodyType, 0, static_cast<int>(h.size())) + "绘制")
                       : "");
    return line;
}

void SayLines(const std::vector<CString>& lines, std::vector<CString>& said) {
    for (const CString& line : lines) {
        // Compares whole texts; as `said` grows inside the loop, a repeat within `lines` is
        // skipped too.
        if (std::find(said.begin(), said.end(), line) != said.end()) continue;
        acutPrintf("\n%s", static_cast<LPCTSTR>(line));
        said.push_back(line);
    }
}

CString ShaftRowHeightLine(int pier, const char* rebarTable, const char* label, double stored, double height) {
    if (SameColumnHeight(stored, height)) return {};
    CString line;
    line.Format("%d号墩台：%s的%s为%s，按布置计算墩身高为%s，本图按后者绘制并计入钢筋明细表。", pier, rebarTable, label,
                static_cast<LPCTSTR>(TableSizeText(stored)), static_cast<LPCTSTR>(TableSizeText(height)));
    return line;
}
