// Whether a drawing changed since it was marked unchanged (opened and set up) or saved: a line drawn
// since is a change, known without writing the drawing; a line drawn and erased again, or an edit
// undone, is none; an edit of what was there is one. Saved, it is held against the file it wrote,
// which another program's write since makes another.
#include <gtest/gtest.h>
#include <fstream>
#include <functional>
#include <string>
#include "drawing_fixture.h"
#include "platform/db/line.h"
#include "tests/common/test_folder.h"

namespace {

AcDbObjectId line(AcDbDatabase& db, double y) {
    return dbtest::append(db, new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(10, y, 0)));
}

void withLine(AcDbObjectId id, const std::function<void(AcDbLine&)>& edit) {
    AcDbLine* l = nullptr;
    ASSERT_EQ(acdbOpenObject(l, id, AcDb::kForWrite), Acad::eOk);
    edit(*l);
    l->close();
}

TEST(ChangedSinceSaved, EveryEditOfTheDrawingAndNoneOther) {
    struct Case {
        const char* what;
        std::function<void(AcDbDatabase&, AcDbObjectId)> edit;
        bool changed;
    } cases[] = {
        {"nothing", [](AcDbDatabase&, AcDbObjectId) {}, false},
        {"a line drawn", [](AcDbDatabase& db, AcDbObjectId) { line(db, 5); }, true},
        {"a line drawn and erased",
         [](AcDbDatabase& db, AcDbObjectId) { withLine(line(db, 5), [](AcDbLine& l) { l.erase(); }); }, false},
        {"the line there moved", [](AcDbDatabase&, AcDbObjectId id) {
             withLine(id, [](AcDbLine& l) { l.setStartPoint(AcGePoint3d(1, 0, 0)); });
         }, true},
        {"the line there moved and moved back", [](AcDbDatabase&, AcDbObjectId id) {
             withLine(id, [](AcDbLine& l) { l.setStartPoint(AcGePoint3d(1, 0, 0)); });
             withLine(id, [](AcDbLine& l) { l.setStartPoint(AcGePoint3d(0, 0, 0)); });
         }, false},
        {"the line there erased", [](AcDbDatabase&, AcDbObjectId id) { withLine(id, [](AcDbLine& l) { l.erase(); }); }, true},
    };
    TestFolder folder;
    const std::string path = folder.path("d.dxf");
    for (const Case& c : cases)
        for (const bool saved : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (saved ? ", since it was saved" : ", since it was marked"));
            dbtest::WorkingDb w;
            const AcDbObjectId there = line(*w, 0);
            EXPECT_TRUE(w->changedSinceSaved()) << "never marked nor saved";
            if (saved) ASSERT_EQ(w->saveAs(path), Acad::eOk) << w->lastError();
            else w->markUnchanged();
            c.edit(*w, there);
            EXPECT_EQ(w->changedSinceSaved(), c.changed);
            w->markUnchanged();
            EXPECT_FALSE(w->changedSinceSaved()) << "marked again";
        }
    dbtest::WorkingDb w;
    line(*w, 0);
    ASSERT_EQ(w->saveAs(path), Acad::eOk) << w->lastError();
    std::ofstream(path, std::ios::app) << "999\nanother program's line\n";
    EXPECT_TRUE(w->changedSinceSaved()) << "the file written over since";
}

}  // namespace
