// One fact held by two tables: how a precast girder's ends are skewed. A T-beam's or a hollow slab's
// type row gives the angle between its axis and its ends (TBeamPitch, SlabPitch; 90 square), which
// every sheet of the girder draws (its plan's ends, its diaphragms); the supports the girder lies on
// give theirs in [下构布置信息表] (PierAbutAngle of the piers at the span's two ends). Where they
// disagree, every sheet of that span and of that type (the girders' plans on their own and on the
// member sheet, the T-beam tendon sheets) says so, naming both tables, both fields and both values
// and that it draws the girder's own, on the sheet and at the command line.
#pragma once
#include <optional>
#include <vector>

#include "draw/refusal.h"
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"

// The supports of one span against the girder type laid on it.
struct GirderSkewFacts {
    int span = 0;
    CString typeTable;           // "中梁尺寸信息表"
    CString type;                // "T20中梁"
    CString pitchColumn;         // "TBeamPitch"
    CString pitchMeaning;        // "梁端斜交角"
    double pitch = 90;
    struct Support {
        int pier = 0;
        double angle = 90;  // its PierAbutAngle
    };
    std::vector<Support> supports;  // the piers at the span's start and end that [下构布置信息表] holds
};

// What the sheet says (the fields by their meaning alone) and the command line (with their columns):
// "第1孔：[中梁尺寸信息表]中T20中梁的梁端斜交角为90，[下构布置信息表]中0号、1号墩台的斜交角为75，本图按前者绘制。"
struct GirderSkewDifference {
    CString sheet, command;
};

// None where every support stands at the girder's angle (to 0.01°).
std::optional<GirderSkewDifference> GirderSkewDifferenceOf(const GirderSkewFacts& facts);

// A pitch no plan can lay a girder's end by (its tangent 0, or the girder along its end): not strictly
// between 0 and 180 degrees. The refusal in the one form naming the type, its table and the column
// with its meaning ("数据错误：T20中梁：[中梁尺寸信息表]的TBeamPitch（梁端斜交角）为0，须大于0且小于180
// （度，90为正交），不能用于绘图。请修改TBeamPitch。"); none where the pitch can be laid.
std::optional<Refusal> GirderPitchRefusal(const CString& type, const char* table, const char* column, const char* meaning,
                                          double pitch);

// The facts of the span for the type, its supports read from [下构布置信息表] without a word (a pier
// the table lacks is left out).
GirderSkewFacts ReadGirderSkewFacts(CDaoDatabase* db, int span, const CString& typeTable, const CString& type,
                                    const char* pitchColumn, const char* pitchMeaning, double pitch);

// A difference said: at the command line, and on the sheet as a line of text centred under the view
// of the group, on layer 注释 in the annotation style, two text heights below all the view holds.
void SayGirderSkewUnderView(const GirderSkewDifference& difference, const char* group, const DrawingParameters& style);
