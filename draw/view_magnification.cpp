/*
 * Shrinks the sizes that styles and settings give to new entities while a view is drawn, then
 * enlarges the finished group to make up for it. The scope object saves each size before it writes
 * the reduced one, and its destructor writes the saved values back. The view must be drawn within
 * that lifetime, and MagnifyView must get the reciprocal of the scope's factor. With a factor of
 * 0.25 and m = 4, a text 3 high is drawn at 0.75 and grows back to 3, while a line of 10 becomes
 * 40.
 */
#include "draw/view_magnification.h"

#include <string>

#include "draw/entity_creators.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "platform/db/database.h"
#include "platform/db/dimension.h"
#include "platform/db/dimstyle.h"
#include "platform/db/symbol_tables.h"
#include "platform/ge/matrix.h"
#include "project/drawing_parameters.h"

namespace {

// The sizes a table's records scale by, by record: the text styles' fixed heights, the dimension
// styles' overall scales.
using Sizes = std::vector<std::pair<AcDbObjectId, double>>;

// A text size of 0 means that the style fixes no height, so there is nothing to scale. Sizes that
// are not positive stay out of the list and are thus not touched on restoring either.
template <typename Record, double (Record::*get)() const>
Sizes ReadSizes(AcDbObjectId tableId) {
    Sizes sizes;
    OpenedObject<AcDbSymbolTable> table(tableId, AcDb::kForRead);
    if (!table) return sizes;
    for (const AcDbObjectId& id : table->recordIds())
        if (OpenedObject<Record> r(id, AcDb::kForRead); r && (r.get()->*get)() > 0)
            sizes.emplace_back(id, (r.get()->*get)());
    return sizes;
}

// Works from the saved size, not the one now in the record, so a factor of 1.0 restores the exact
// value without rounding.
template <typename Record, Acad::ErrorStatus (Record::*set)(double)>
void WriteSizes(const Sizes& sizes, double factor) {
    for (const auto& [id, size] : sizes)
        if (OpenedObject<Record> r(id, AcDb::kForWrite); r) (r.get()->*set)(size * factor);
}

}  // namespace

// Holds the style by reference, so the style must outlive this object. Without a working database
// the lists stay empty, and only the symbol scale and the hidden line width change.
ScopedDrawingScale::ScopedDrawingScale(DrawingParameters& style, double factor)
    : style_(style), symbolScale_(style.SymbolScale), hiddenLineWidth_(HiddenLineWidth()) {
    if (AcDbDatabase* db = WorkingDatabase()) {
        textHeights_ = ReadSizes<AcDbTextStyleTableRecord, &AcDbTextStyleTableRecord::textSize>(db->textStyleTableId());
        dimensionScales_ = ReadSizes<AcDbDimStyleTableRecord, &AcDbDimStyleTableRecord::dimscale>(db->dimStyleTableId());
        polylineWidth_ = db->plinewid();
        db->setPlinewid(polylineWidth_ * factor);
    }
    WriteSizes<AcDbTextStyleTableRecord, &AcDbTextStyleTableRecord::setTextSize>(textHeights_, factor);
    WriteSizes<AcDbDimStyleTableRecord, &AcDbDimStyleTableRecord::setDimscale>(dimensionScales_, factor);
    style_.SymbolScale = symbolScale_ * factor;
    SetHiddenLineWidth(hiddenLineWidth_ * factor);
}

// Nested scopes unwind correctly, each restoring what it found. The polyline width goes to the
// database current at this moment, so the working database must not be switched in between.
ScopedDrawingScale::~ScopedDrawingScale() {
    WriteSizes<AcDbTextStyleTableRecord, &AcDbTextStyleTableRecord::setTextSize>(textHeights_, 1.0);
    WriteSizes<AcDbDimStyleTableRecord, &AcDbDimStyleTableRecord::setDimscale>(dimensionScales_, 1.0);
    style_.SymbolScale = symbolScale_;
    SetHiddenLineWidth(hiddenLineWidth_);
    if (AcDbDatabase* db = WorkingDatabase()) db->setPlinewid(polylineWidth_);
}

void MagnifyView(const char* group, const AcGePoint3d& base, double m) {
    // Written as a negation so that a NaN is turned away too.
    if (!(m > 1.0 + 1e-9)) return;
    const AcGeMatrix3d grow = AcGeMatrix3d::scaling(m, base);
    const AcDbObjectIdArray ids = GroupEntityIds(group);
    for (int i = 0; i < ids.length(); ++i) {
        OpenedObject<AcDbEntity> e(ids[i], AcDb::kForWrite);
        if (!e) continue;
        // A dimension reads the length it measured, its text where the drawer set it.
        if (auto* d = AcDbDimension::cast(e.get()); d && std::string(d->dimensionText()).empty())
            d->setDimensionText(d->formattedText().c_str());
        // Grown only after the dimension's text is fixed: at m = 4 a measured 250 would otherwise
        // read 1000.
        e->transformBy(grow);
    }
}
