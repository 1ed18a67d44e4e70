// The bar sizes and grades: the nominal diameters of the bar data table (draw/rebar_data_table.h), the only
// diameters a bar of a rebar sheet can have (its weight, hooks and bends come from that table: a
// diameter outside it was drawn as "12&-28" and "&100(Kg)" with the 6 mm bar's weight). A rebar
// table's row is held against them where the sheets take it (the member chooser, the box girders'
// and diaphragms' rows): every column declared a bar diameter (rows::kBarDiameter) must hold one of
// them, or 0 where the column says 0 is no such bar (rows::kNoBarAtZero).
#pragma once
#include <optional>

#include "draw/refusal.h"
#include "platform/mfc/cstring.h"
#include "project/project_rows.h"

// One of the bar data table's diameters, exactly (mm).
bool IsBarSize(double diameter);

// The reader's words on a diameter that is no bar size ("桩基础钢筋布置信息表第2行的主筋直径（100）
// 不是钢筋直径。", with the member for the row when given), as a text that is no diameter is said.
CString NotABarSizeMessage(const char* table, const CString& member, long row, const char* column, double diameter);

// The first bar diameter of the row that is no bar size, said in those words; none when each is one.
// `row` counts the table's rows from 1 (0 when the member names the row).
template <class Row>
std::optional<Refusal> BarSizeRefusal(const Row& values, const char* table, const CString& member = CString(),
                                      long row = 0) {
    for (const rows::Column<Row>& column : Row::Columns()) {
        if (!(column.flags & rows::kBarDiameter)) continue;
        const std::optional<double> diameter = column.number(column, values);
        if (!diameter || IsBarSize(*diameter)) continue;
        if (*diameter == 0 && (column.flags & rows::kNoBarAtZero)) continue;
        return Refusal(NotABarSizeMessage(table, member, row, column.name, *diameter), column.label);
    }
    return std::nullopt;
}

// A bar's grade code is one of the bar data table's two kinds: 1 the plain bar, 2 the ribbed.
bool IsBarGrade(double code);

// The one form's words on a grade code no bar has ("数据错误：1号墩台：[桥头搭板钢筋布置信息表]的BarGrade1为20，
// 不是钢筋等级（1为光圆钢筋，2为带肋钢筋），不能用于绘图。请将BarGrade1改为1或2。").
CString NotABarGradeMessage(const char* table, const CString& member, const char* column, double code);

// The cap beams' tables give a grade as its text: "Ⅰ级" the plain bar, "Ⅱ级" the ribbed.
bool IsBarGradeText(const CString& text);
// The same words for a grade text no bar has ("…的箍筋等级为“Ⅲ级”，不是钢筋等级（Ⅰ级为光圆钢筋，Ⅱ级为带肋钢筋），
// 不能用于绘图。请将箍筋等级改为Ⅰ级或Ⅱ级。").
CString NotABarGradeTextMessage(const char* table, const CString& member, const char* column, const CString& text);

// The first grade of the row (the columns declared rows::kBarGrade: a code, or a text where the column
// holds one) that is no bar's grade, said in those words; none when each is one. Every rebar sheet of
// a member table holds its rows to it with their diameters (BarSizesFit of rebarsheet/member_chooser.h).
// A grade no bar has was scheduled as the ribbed bar, or as the bar before it.
template <class Row>
std::optional<Refusal> BarGradeRefusal(const Row& values, const char* table, const CString& member = CString()) {
    for (const rows::Column<Row>& column : Row::Columns()) {
        if (!(column.flags & rows::kBarGrade)) continue;
        if (column.kind == rows::Kind::Text) {
            const CString& text = values.*reinterpret_cast<CString Row::*>(column.member);
            if (!IsBarGradeText(text)) return Refusal(NotABarGradeTextMessage(table, member, column.label, text), column.label);
            continue;
        }
        const std::optional<double> code = column.number(column, values);
        if (!code || IsBarGrade(*code)) continue;
        return Refusal(NotABarGradeMessage(table, member, column.label, *code), column.label);
    }
    return std::nullopt;
}
