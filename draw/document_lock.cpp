// The current document's write lock, held for one writer's run.
#include "draw/document_lock.h"
#include "platform/ed/doc_manager.h"
#include "platform/ed/print.h"

// Takes the write lock in the constructor and gives it back in the destructor; locked_ records the
// outcome, and both the unlock and database() depend on it.
DocumentLock::DocumentLock(const char* failureAlert) {
    doc_ = acDocManager->curDocument();
    locked_ = doc_ != nullptr &&
              acDocManager->lockDocument(doc_, AcAp::kWrite, nullptr, nullptr, true) == Acad::eOk;
    if (!locked_ && failureAlert) acedAlert(failureAlert);
}

DocumentLock::~DocumentLock() {
    if (locked_) acDocManager->unlockDocument(doc_);
}

AcDbDatabase* DocumentLock::database() const { return locked_ ? doc_->database() : nullptr; }
