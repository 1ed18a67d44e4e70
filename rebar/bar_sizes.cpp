/*
 * Holds diameters and grade codes against the bar data table, and grade texts against two fixed
 * spellings, and words the refusal for a value that fails. The row checks in the header run a test
 * first and build its message only on failure.
 */
#include "rebar/bar_sizes.h"

#include "draw/rebar_data_table.h"
#include "platform/dao/variant.h"
#include "project/refusals.h"

bool IsBarSize(double diameter) {
    for (const RebarSpecRow& bar : RebarSpecTable)
        if (static_cast<double>(bar.diameter) == diameter) return true;
    return false;
}

CString NotABarSizeMessage(const char* table, const CString& member, long row, const char* column, double diameter) {
    CString number;
    number.Format("%g", diameter);
    return rows::RefusedValueMessage(rows::FieldFit::NotADiameter, table, member, row, column, COleVariant(number));
}

bool IsBarGrade(double code) {
    // The table's grades start at 0 and the codes at 1: a row of grade 1 accepts code 2.
    for (const RebarSpecRow& bar : RebarSpecTable)
        if (static_cast<double>(bar.grade + 1) == code) return true;
    return false;
}

CString NotABarGradeMessage(const char* table, const CString& member, const char* column, double code) {
    CString value;
    value.Format("%g", code);
    const CString field = column;
    int bracket = field.Find("（");
    // Find gives -1 when there is no bracket, and the label then stays whole in the correction.
    const CString name = bracket > 0 ? field.Left(bracket) : field;
    return BadValueText(member, table, field, value, "不是钢筋等级（1为光圆钢筋，2为带肋钢筋）",
                        "请将" + name + "改为1或2");
}

bool IsBarGradeText(const CString& text) { return text == "Ⅰ级" || text == "Ⅱ级"; }

CString NotABarGradeTextMessage(const char* table, const CString& member, const char* column, const CString& text) {
    const CString field = column;
    const int bracket = field.Find("（");
    const CString name = bracket > 0 ? field.Left(bracket) : field;
    return BadValueText(member, table, field, "“" + text + "”", "不是钢筋等级（Ⅰ级为光圆钢筋，Ⅱ级为带肋钢筋）",
                        "请将" + name + "改为Ⅰ级或Ⅱ级");
}
