// A write lock on the current document for the writers reached from outside a command (settings
// dialogs, modeless windows). The lock is released when the holder goes out of scope, so every
// path out of a writer gives it back.
#pragma once

class AcApDocument;
class AcDbDatabase;

class DocumentLock {
public:
    // Locks the current document for write; on failure shows `failureAlert` (when not null).
    explicit DocumentLock(const char* failureAlert);
    ~DocumentLock();
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;
    bool locked() const { return locked_; }
    AcApDocument* document() const { return doc_; }
    // The locked document's database (null without a lock).
    AcDbDatabase* database() const;

private:
    AcApDocument* doc_ = nullptr;
    bool locked_ = false;
};

// The message of the writers whose lock fails.
inline constexpr const char* kLockFailedAlert = "锁定当前档失败...";
