#include "tests/common/drawn_sheet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/dimension.h"
#include "platform/db/entity.h"
#include "platform/db/group.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"

namespace {

SheetEntity EntityOf(AcDbEntity* e) {
    SheetEntity seen;
    seen.layer = e->layer();
    if (auto* t = AcDbText::cast(e)) {
        seen.kind = SheetEntity::Kind::Text;
        seen.text = t->textString();
        seen.at = t->isDefaultAlignment() ? t->position() : t->alignmentPoint();
        seen.size = t->height();
    } else if (auto* m = AcDbMText::cast(e)) {
        seen.kind = SheetEntity::Kind::Text;
        seen.text = m->contents();
        seen.at = m->location();
        seen.size = m->textHeight();
    } else if (auto* c = AcDbCircle::cast(e)) {
        seen.kind = SheetEntity::Kind::Circle;
        seen.at = c->center();
        seen.size = c->radius();
    } else if (auto* p = AcDbPolyline::cast(e)) {
        seen.kind = SheetEntity::Kind::Polyline;
        for (unsigned i = 0; i < p->numVerts(); ++i) {
            AcGePoint3d q;
            p->getPointAt(i, q);
            seen.points.push_back(q);
            seen.bulges.push_back(p->getBulgeAt(i));
        }
        seen.closed = p->isClosed();
        p->getConstantWidth(seen.width);
    } else if (auto* d = AcDbDimension::cast(e)) {
        seen.kind = SheetEntity::Kind::Dimension;
        seen.text = d->formattedText();
        seen.measured = d->measurementValue();
        const std::string given = d->dimensionText();
        seen.showsMeasurement = given.empty() || given == "<>";
    }
    return seen;
}

void Take(AcDbObjectId id, SheetBlock& into) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk || !e) return;
    into.entities.push_back(EntityOf(e));
    e->close();
}

}  // namespace

bool SheetEntity::Round() const {
    return kind == Kind::Polyline && closed && points.size() >= 2 &&
           std::all_of(bulges.begin(), bulges.end(), [](double b) { return std::fabs(std::fabs(b) - 1) < 1e-9; });
}

AcGePoint3d SheetEntity::Centre() const {
    if (kind == Kind::Circle) return at;
    return AcGePoint3d((points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2, 0);
}

double SheetEntity::Radius() const { return kind == Kind::Circle ? size : points[0].distanceTo(points[1]) / 2; }

std::vector<SheetBlock> ReadSheetBlocks(AcDbDatabase& db) {
    std::vector<SheetBlock> sheet;
    AcDbBlockTable* blocks = nullptr;
    if (acdbOpenObject(blocks, db.blockTableId(), AcDb::kForRead) != Acad::eOk) return sheet;
    for (AcDbObjectId id : blocks->recordIds()) {
        AcDbBlockTableRecord* b = nullptr;
        if (acdbOpenObject(b, id, AcDb::kForRead) != Acad::eOk) continue;
        const std::string name = b->name();
        const std::vector<AcDbObjectId> ids = b->entityIds();
        b->close();
        if (name.empty() || name[0] == '*' || name == "Breadth" || name.rfind("CAD_", 0) == 0) continue;
        SheetBlock block{name, {}};
        for (AcDbObjectId e : ids) Take(e, block);
        sheet.push_back(block);
    }
    blocks->close();
    // The groups model space holds that are no block: the views the rebar tools draw by hand.
    std::set<AcDbObjectId> grouped;
    AcDbDictionary* groups = nullptr;
    if (acdbOpenObject(groups, db.groupDictionaryId(), AcDb::kForRead) == Acad::eOk) {
        std::unique_ptr<AcDbDictionaryIterator> it(groups->newIterator());
        for (; !it->done(); it->next()) {
            AcDbGroup* g = nullptr;
            if (acdbOpenObject(g, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
            AcDbObjectIdArray ids;
            g->allEntityIds(ids);
            const std::string name = it->name();
            g->close();
            for (int i = 0; i < ids.length(); ++i) grouped.insert(ids[i]);
            if (std::any_of(sheet.begin(), sheet.end(), [&](const SheetBlock& p) { return p.name == name; })) continue;
            SheetBlock block{name, {}};
            for (int i = 0; i < ids.length(); ++i) Take(ids[i], block);
            sheet.push_back(block);
        }
        groups->close();
    }
    AcDbBlockTableRecord* model = nullptr;
    if (acdbOpenObject(model, db.modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
        SheetBlock loose{"", {}};
        for (AcDbObjectId id : model->entityIds())
            if (!grouped.count(id)) Take(id, loose);
        model->close();
        sheet.push_back(loose);
    }
    return sheet;
}
