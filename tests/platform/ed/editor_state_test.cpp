// The editor's state kept between requests: document locks, resource handles, window-message
// filters and system variables.
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include "platform/db/resbuf.h"
#include "platform/ed/doc_manager.h"
#include "platform/ed/sysvar.h"
#include "platform/ed/win_msg_filter.h"
#include "platform/db/database.h"
#include "tests/common/test_folder.h"

namespace {

// The static is built on the first call and the same address comes back on each later one, so a
// test can compare doc->database() with a second call to this function.
AcDbDatabase* fakeDatabase() {
    static AcDbDatabase db(false, true);
    return &db;
}

TEST(DocumentLocks, NestAndUnwind) {
    ed::setDocument(fakeDatabase(), "/d/bridge.dxf");
    AcApDocument* doc = acDocManager->curDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->database(), fakeDatabase());
    // One call on the document manager and the state the document must show right after it.
    struct Step {
        bool lock;
        Acad::ErrorStatus status;
        int depth;
        AcAp::DocLockMode mode;
    };
    // The rows form one sequence on one document, so each depends on the depth the rows above it
    // left: 0, 1, 2, 1, 0, 0. Moving or dropping a row changes what the later ones must expect.
    const Step steps[] = {
        {false, Acad::eNotApplicable, 0, AcAp::kNotLocked},  // unlock without a lock
        {true, Acad::eOk, 1, AcAp::kWrite},
        {true, Acad::eOk, 2, AcAp::kWrite},                  // nested lock on the same document
        {false, Acad::eOk, 1, AcAp::kWrite},                 // still locked by the outer one
        {false, Acad::eOk, 0, AcAp::kNotLocked},
        {false, Acad::eNotApplicable, 0, AcAp::kNotLocked},
    };
    for (const Step& s : steps) {
        Acad::ErrorStatus es = s.lock ? acDocManager->lockDocument(doc, AcAp::kWrite, nullptr, nullptr, true)
                                      : acDocManager->unlockDocument(doc);
        EXPECT_EQ(es, s.status);
        EXPECT_EQ(doc->lockDepth(), s.depth);
        EXPECT_EQ(doc->lockMode(), s.mode);
    }
    EXPECT_EQ(acDocManager->lockDocument(nullptr), Acad::eNullObjectPointer);
    // Built here and never handed to setDocument, so the manager does not know it; that is refused
    // with a different code from a null document.
    AcApDocument stranger;
    EXPECT_EQ(acDocManager->lockDocument(&stranger), Acad::eWrongDatabase);
    // The manager outlives the test, so the current document is cleared before the next test runs.
    ed::setDocument(nullptr, "");
    EXPECT_EQ(acDocManager->curDocument(), nullptr);
}

TEST(DocumentLocks, ResourceHandlesStack) {
    // Made-up values that are only compared: they differ from each other and from null, so the top
    // of the stack, the handle below it and an empty stack can be told apart.
    auto h1 = reinterpret_cast<HINSTANCE>(0x10), h2 = reinterpret_cast<HINSTANCE>(0x20);
    acDocManager->pushResourceHandle(h1);
    acDocManager->pushResourceHandle(h2);
    EXPECT_EQ(acDocManager->currentResourceHandle(), h2);
    acDocManager->popResourceHandle();
    EXPECT_EQ(acDocManager->currentResourceHandle(), h1);
    acDocManager->popResourceHandle();
    acDocManager->popResourceHandle();  // one too many: nothing happens
    // Null is also what shows that the extra pop left the stack empty. The check relies on no
    // other test leaving a handle pushed.
    EXPECT_EQ(acDocManager->currentResourceHandle(), nullptr);
}

// Counts the calls of both filters together; it is set back to 0 before each delivery, so a check
// sees only that delivery's calls.
int seen = 0;
// A result of 0 lets the message go on to the next filter.
int passes(MSG*) { ++seen; return 0; }
// A nonzero result claims the message, and deliverWinMsg then returns true.
int swallows(MSG*) { ++seen; return 1; }

TEST(WinMsgFilters, RegisteredOnceAndCalledInOrder) {
    MSG* msg = reinterpret_cast<MSG*>(&seen);  // the filters here never look inside
    EXPECT_TRUE(acedRegisterFilterWinMsg(passes));
    // A second registration of the same function is refused, which is why the delivery below
    // counts 1 call and not 2.
    EXPECT_FALSE(acedRegisterFilterWinMsg(passes));
    EXPECT_FALSE(acedRegisterFilterWinMsg(nullptr));
    seen = 0;
    EXPECT_FALSE(ed::deliverWinMsg(msg));
    EXPECT_EQ(seen, 1);
    acedRegisterFilterWinMsg(swallows);
    seen = 0;
    EXPECT_TRUE(ed::deliverWinMsg(msg));
    // Both filters ran, so passes came first: had swallows been called first and ended the
    // delivery, the count would be 1.
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(acedRemoveFilterWinMsg(passes));
    EXPECT_FALSE(acedRemoveFilterWinMsg(passes));
    // Registrations outlast the test, so both filters are taken out again; the last delivery then
    // finds none to call and returns false.
    acedRemoveFilterWinMsg(swallows);
    seen = 0;
    EXPECT_FALSE(ed::deliverWinMsg(msg));
    EXPECT_EQ(seen, 0);
}

// The type is that of the value passed in, not of the variable. The value is both what is set and
// what must be read back; a string row does not use it.
struct VarCase {
    const char* name;
    short type;
    int value;
    int status;
};

TEST(SystemVariables, SetAndReadBack) {
    const VarCase cases[] = {
        {"CMDECHO", RTSHORT, 0, RTNORM},
        {"cmdecho", RTSHORT, 1, RTNORM},
        {"CMDECHO", RTSHORT, 2, RTERROR},     // out of range
        {"CMDECHO", RTSTR, 0, RTERROR},       // wrong type
        {"OSMODE", RTSHORT, 1, RTNORM},
        {"OSMODE", RTLONG, 0, RTNORM},        // a 32-bit integer serves an integer variable
        {"HIGHLIGHT", RTSHORT, 0, RTNORM},
        {"DWGNAME", RTSHORT, 0, RTERROR},     // read-only
        {"NOSUCHVAR", RTSHORT, 0, RTERROR},
    };
    for (const VarCase& c : cases) {
        resbuf in{};
        in.restype = c.type;
        // The union member written has to match restype, since that is what tells the reader which
        // one to use. The string literal is only lent: nothing here frees it.
        if (c.type == RTSHORT) in.resval.rint = static_cast<short>(c.value);
        else if (c.type == RTLONG) in.resval.rlong = c.value;
        else in.resval.rstring = const_cast<char*>("1");
        EXPECT_EQ(acedSetVar(c.name, &in), c.status) << c.name;
        // Only accepted values are read back; a refused row checks its status alone.
        if (c.status == RTNORM) {
            resbuf out{};
            ASSERT_EQ(acedGetVar(c.name, &out), RTNORM);
            // This holds for the OSMODE row set through RTLONG too: the variable keeps its own
            // type whatever integer width it was set with.
            EXPECT_EQ(out.restype, RTSHORT);
            EXPECT_EQ(out.resval.rint, c.value) << c.name;
        }
    }
}

TEST(SystemVariables, DrawingNameAndFolderFollowTheDocument) {
    ed::setDocument(fakeDatabase(), "/work/out/layout.dxf");
    resbuf out{};
    ASSERT_EQ(acedGetVar("DWGPREFIX", &out), RTNORM);
    // The path is split after its last slash, so the folder keeps that slash and the name has
    // none.
    EXPECT_STREQ(out.resval.rstring, "/work/out/");
    // The string returned belongs to the caller and is released with free, not delete.
    std::free(out.resval.rstring);
    ASSERT_EQ(acedGetVar("DWGNAME", &out), RTNORM);
    EXPECT_STREQ(out.resval.rstring, "layout.dxf");
    std::free(out.resval.rstring);
    ed::setDocument(nullptr, "");
}

// A save under another name renames the drawing: the save question at the end names the file the
// drawing was last saved to, not the one it was opened from.
TEST(SystemVariables, DrawingNameAndFolderFollowASaveUnderAnotherName) {
    TestFolder folder;
    AcDbDatabase db;
    // The database and the document start with the same name, so the new name seen below can come
    // only from saveAs.
    db.setFilename(folder.path("a.dxf"));
    ed::setDocument(&db, folder.path("a.dxf"));
    ASSERT_EQ(db.saveAs(folder.path("sub.dwg")), Acad::eOk);
    // The text is copied into a std::string before the buffer is freed. EXPECT is used because
    // ASSERT returns without a value and would not compile in a lambda that returns a string.
    auto text = [](const char* name) {
        resbuf out{};
        EXPECT_EQ(acedGetVar(name, &out), RTNORM);
        std::string value = out.resval.rstring ? out.resval.rstring : "";
        std::free(out.resval.rstring);
        return value;
    };
    // The save was asked for as sub.dwg, but the drawing takes the name sub.dxf: the extension is
    // replaced.
    EXPECT_EQ(text("DWGNAME"), "sub.dxf");
    EXPECT_EQ(text("DWGPREFIX"), folder.path() + "/");
    EXPECT_EQ(std::string(acDocManager->curDocument()->fileName()), folder.path("sub.dxf"));
    // The database is a local, so the document must let go of it before it is destroyed at the end
    // of this scope.
    ed::setDocument(nullptr, "");
}

}  // namespace
