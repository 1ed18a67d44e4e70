// Notes as one multiline text in the working database, in the style asked for when it exists.
#include "draw/notes_text.h"

#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "platform/db/database.h"
#include "platform/db/mtext.h"
#include "platform/db/symbol_tables.h"

// Settles style and height from the drawing's style table, appends the notes as a single entity,
// then puts it in place of the named group's old content when a name is given.
void DrawNotesMText(AcGePoint3d location, const char* contents, const char* textStyle, double width,
                    const char* group, double height) {
    AcDbDatabase* db = WorkingDatabase();
    if (!db) return;
    AcDbObjectId styleId = db->textstyle();
    AcDbTextStyleTable* styles = nullptr;
    if (db->getTextStyleTable(styles, AcDb::kForRead) == Acad::eOk) {
        AcDbObjectId found;
        if (textStyle && styles->getAt(textStyle, found) == Acad::eOk) styleId = found;
        styles->close();
    }
    double size = height;
    AcDbTextStyleTableRecord* style = nullptr;
    if (acdbOpenObject(style, styleId, AcDb::kForRead) == Acad::eOk && style) {
        if (height == -1.0) size = style->textSize();
        style->close();
    }
    auto* text = new AcDbMText();
    text->setLocation(location);
    text->setWidth(width);
    text->setTextStyle(styleId);
    // With height -1 and a style whose own size is 0, no height is set.
    if (size > 0) text->setTextHeight(size);
    text->setContents(contents);
    AcDbObjectId id;
    AppendToModelSpace(id, text);
    if (group) {
        // The new text is not yet a member, so only the old notes go; adding it first would erase
        // it too.
        EraseNamedGroup(group);
        AddToNamedGroup(id, group);
    }
}
