// The dimension table ("尺寸参数表", group "PA_SizeTable") of a general drawing that stands for
// several piers of the same types: one row per chosen pier, its number first, then one column per
// member size that differs between them (never a table's key PierAbutmentNum), then the crossfall
// and the skew when they differ. The dimensions of the drawing that show such a size are relabelled
// with the column's label "L%d", so no view shows the first pier's value for all of them.
#pragma once
#include <map>
#include <optional>
#include <vector>
#include "draw/refusal.h"
#include "platform/dao/dao.h"
#include "platform/mfc/collections.h"
#include "project/drawing_parameters.h"
#include "project/general_rows.h"

// The dimension table of a component type name (the 25 names the project knows), or "" for none.
const char* DimensionTableOfType(const CString& type);

class PierSizeTable {
public:
    enum Component { kCap, kBody, kConnection, kFoundation };

    // Reads the first pier's types and the varying columns of the chosen piers; Valid tells
    // whether a table can be drawn.
    PierSizeTable(CDaoDatabase* db, std::vector<int> piers);

    int ReadPierComponentTables();
    // The columns of the component's table, its key left out, whose texts are not the same for all
    // chosen piers.
    int FindVaryingColumns(Component component);
    // Builds and draws the table at the origin, then relabels the drawing's dimensions; refuses
    // with "您所选择的墩台数据不完整!" when the piers' rows do not make a whole table.
    void DrawPierSizeTable(const DrawingParameters& dp);
    void LabelVaryingDimensions() const;
    // The body's height of each pier as worked out (substructure/body_heights.h: a column body's left
    // column, a shaft), never the H the drawings write back: put into the rows' texts of H (`names`
    // their fields) and kept in WorkedOutHeights for the table. A rib body keeps its rows'.
    void TakeWorkedOutHeights(const std::vector<CString>& names, std::vector<std::vector<CString>>& rows);
    // Fills ColumnHeights from a column body's rows (texts of `names`), each pier's crossfall taken
    // from Gradients: true when some pier's columns differ in height.
    bool TakeColumnHeights(const CString& table, const std::vector<CString>& names,
                           const std::vector<std::vector<CString>>& rows);

    // The query of the table's values: the first existing table's key, then the varying columns of
    // the existing tables joined on the key, for the chosen piers in PierAbutNum order; "" when no
    // table exists.
    CString SizeQuery() const;
    // The titles of the table's columns.
    CStringArray* Titles(CStringArray* out) const;
    bool GradientsDiffer() const;
    bool AnglesDiffer() const;

    CDaoDatabase* Database;
    int FirstPier = 0;
    std::vector<int> Piers;
    std::vector<double> Gradients;  // % as stored, in PierAbutNum order
    std::vector<int> GradientPiers;  // the pier of each gradient
    std::vector<double> Angles;     // degrees as stored
    CString TypeNames[4];
    CString TableNames[4];          // "无" for a component without a table
    std::vector<CString> Columns[4];
    // The heights of a pier's columns from the left (cm), where its crossfall makes them differ: said
    // under the table, whose column and the drawing's dimension give the body's H (the left column's).
    std::map<int, std::vector<double>> ColumnHeights;
    std::map<int, double> WorkedOutHeights;  // pier: the body's height as worked out
    bool Valid = false;
    // Why the chosen piers make no table where their rows say it (MixedKindsRefusal), none otherwise.
    std::optional<Refusal> refusal;
};

// Piers of other kinds (their cap, body, connection or foundation types in [下构布置信息表]) than
// the first, which one drawing and its table cannot stand for, refused in the one form naming the
// first pier that differs, the field and both types, and the drawings that draw them, a drawing to
// a kind ("…桥墩一般构造图(3号)与桥墩一般构造图(4号)"); none where all are of the first's kind.
std::optional<Refusal> MixedKindsRefusal(const std::vector<SubstructureRow>& piers, const SubstructureRow& first);

// The size a varying column stands for, as the views' dimensions carry it ("body.H").
CString SizeOfColumn(PierSizeTable::Component component, const CString& field);
