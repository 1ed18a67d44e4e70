/*
 * Opens project databases and passes on ownership: an opened one goes to the caller or into its
 * slot, a refused one leaves null and an exception to delete.
 */
#include "project/project_file.h"

#include "platform/mfc/app.h"
#include "platform/text/path_bytes.h"

std::unique_ptr<CDaoDatabase> OpenProjectFile(const char* path, CDaoException** failure) {
    auto db = std::make_unique<CDaoDatabase>();
    try {
        db->Open(path, FALSE, FALSE, "");
        return db;
    } catch (CDaoException* e) {
        if (failure)
            *failure = e;
        else
            e->Delete();
        return nullptr;
    }
}

CDaoException* OpenProjectInto(const char* path, CDaoDatabase** slot) {
    // The old database goes before the new one is opened, so a refused file leaves the slot null
    // and the earlier project closed.
    delete *slot;
    *slot = nullptr;
    CDaoException* failure = nullptr;
    *slot = OpenProjectFile(path, &failure).release();
    return failure;
}

void SayProjectNotOpened(const char* path) {
    CString text;
    text.Format("不能打开数据库。\n%s", text::shownPath(path ? path : "").c_str());
    AfxMessageBox(text, MB_OK);
}
