// The document manager (acDocManager): the one open drawing as a document, its locks and the
// stack of resource handles the application pushes around its dialogs.
// Locks nest: each lockDocument must be matched by an unlockDocument, and the document is unlocked
// when the outermost lock is released.
#pragma once
#include <string>
#include "platform/db/acad_types.h"

class AcDbDatabase;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;

namespace AcAp {
enum DocLockMode {
    kNone = 0x00,
    kAutoWrite = 0x01,
    kNotLocked = 0x02,
    kWrite = 0x04,
    kProtectedAutoWrite = 0x08,
    kRead = 0x10,
    kXWrite = 0x20,
};
}  // namespace AcAp

class AcApDocument;
namespace ed {
// The host opens its drawing here (or closes it with null). The path is code page 936.
void setDocument(AcDbDatabase* db, const std::string& path);
}  // namespace ed

class AcApDocument {
public:
    AcDbDatabase* database() const { return database_; }
    // The drawing's path as the host shows it (code page 936); empty for an unnamed drawing. Once
    // the drawing is saved under another name (SAVEAS, a save question's file dialog), that name.
    const char* fileName() const;
    AcAp::DocLockMode lockMode() const { return depth_ > 0 ? mode_ : AcAp::kNotLocked; }
    int lockDepth() const { return depth_; }

private:
    friend class AcApDocManager;
    friend void ed::setDocument(AcDbDatabase*, const std::string&);
    AcDbDatabase* database_ = nullptr;
    mutable std::string fileName_;
    // The database's own file name (UTF-8) when fileName_ was last set: a save that changes it
    // renames the document.
    mutable std::string savedAs_;
    AcAp::DocLockMode mode_ = AcAp::kNotLocked;
    int depth_ = 0;
};

class AcApDocManager {
public:
    // Null when no drawing is open.
    AcApDocument* curDocument() const;
    AcApDocument* mdiActiveDocument() const { return curDocument(); }
    int documentCount() const { return curDocument() ? 1 : 0; }
    // eNullObjectPointer for a null document, eWrongDatabase for a document that is not open here.
    Acad::ErrorStatus lockDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kWrite,
                                   const char* globalCmdName = nullptr, const char* localCmdName = nullptr,
                                   bool prompt = true);
    // eNotApplicable when the document holds no lock.
    Acad::ErrorStatus unlockDocument(AcApDocument* doc);
    void pushResourceHandle(HINSTANCE resources);
    // Popping an empty stack does nothing.
    void popResourceHandle();
    // The handle on top (null when none was pushed): where dialogs and menus take their resources from.
    HINSTANCE currentResourceHandle() const;
};

extern AcApDocManager* const acDocManager;
