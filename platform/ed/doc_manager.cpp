// The single document, its nested locks and the resource-handle stack.
#include "platform/ed/doc_manager.h"
#include <vector>
#include "platform/db/database.h"
#include "platform/text/path_bytes.h"

namespace {

AcApDocument theDocument;
bool open = false;
std::vector<HINSTANCE> resourceStack;
AcApDocManager theManager;

}  // namespace

AcApDocManager* const acDocManager = &theManager;

const char* AcApDocument::fileName() const {
    if (database_ && database_->filename() != savedAs_) {
        savedAs_ = database_->filename();
        fileName_ = text::pathFromBytes(savedAs_);
    }
    return fileName_.c_str();
}

AcApDocument* AcApDocManager::curDocument() const { return open ? &theDocument : nullptr; }

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* doc, AcAp::DocLockMode mode, const char*, const char*,
                                               bool) {
    if (!doc) return Acad::eNullObjectPointer;
    if (doc != curDocument()) return Acad::eWrongDatabase;
    // A nested lock keeps the outer mode; only the outermost lock sets it.
    if (doc->depth_ == 0) doc->mode_ = mode;
    ++doc->depth_;
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* doc) {
    if (!doc) return Acad::eNullObjectPointer;
    if (doc != curDocument()) return Acad::eWrongDatabase;
    if (doc->depth_ == 0) return Acad::eNotApplicable;
    if (--doc->depth_ == 0) doc->mode_ = AcAp::kNotLocked;
    return Acad::eOk;
}

void AcApDocManager::pushResourceHandle(HINSTANCE h) { resourceStack.push_back(h); }

void AcApDocManager::popResourceHandle() {
    if (!resourceStack.empty()) resourceStack.pop_back();
}

HINSTANCE AcApDocManager::currentResourceHandle() const {
    return resourceStack.empty() ? nullptr : resourceStack.back();
}

namespace ed {

void setDocument(AcDbDatabase* db, const std::string& path) {
    theDocument = AcApDocument{};
    theDocument.database_ = db;
    theDocument.fileName_ = path;
    theDocument.savedAs_ = db ? db->filename() : std::string();
    open = db != nullptr;
}

}  // namespace ed
