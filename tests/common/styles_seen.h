// Reading back the text styles and layers a set-up made: one record's font, big font, typeface and
// size, and one layer's state.
#pragma once
#include <string>
#include "platform/db/database.h"
#include "platform/db/symbol_tables.h"

struct StyleSeen {
    bool exists = false;
    std::string fontFile, bigFont, typeface;
    double size = 0;
};

inline StyleSeen SeeStyle(const char* name) {
    StyleSeen seen;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbTextStyleTable* table = nullptr;
    if (db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return seen;
    AcDbSymbolTableRecord* rec = nullptr;
    if (table->getAt(name, rec, AcDb::kForRead) == Acad::eOk) {
        auto* style = static_cast<AcDbTextStyleTableRecord*>(rec);
        seen.exists = true;
        seen.fontFile = style->fileNameText();
        seen.bigFont = style->bigFontFileNameText();
        bool bold, italic;
        int charset, pitch;
        style->font(seen.typeface, bold, italic, charset, pitch);
        seen.size = style->textSize();
        rec->close();
    }
    table->close();
    return seen;
}

struct LayerSeen {
    bool exists = false, off = false, frozen = false, locked = false;
};

inline LayerSeen SeeLayer(const char* name) {
    LayerSeen seen;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return seen;
    AcDbSymbolTableRecord* rec = nullptr;
    if (table->getAt(name, rec, AcDb::kForRead) == Acad::eOk) {
        auto* layer = static_cast<AcDbLayerTableRecord*>(rec);
        seen = {true, layer->isOff(), layer->isFrozen(), layer->isLocked()};
        rec->close();
    }
    table->close();
    return seen;
}
