// CDaoException: every failure of the project-file layer. The catcher reads the error information
// and releases the exception with Delete(), as the readers do with a thrown pointer.
#pragma once
#include "platform/dao/variant.h"
#include "platform/mfc/cstring.h"

struct CDaoErrorInfo {
    long m_lErrorCode = 0;
    CString m_strSource;
    CString m_strDescription;
    CString m_strHelpFile;
    long m_lHelpContext = 0;
};

class CDaoException {
public:
    CDaoException() = default;
    CDaoException(const CDaoException&) = delete;
    CDaoException& operator=(const CDaoException&) = delete;
    ~CDaoException();
    // Frees a thrown exception; the catch sites own the pointer they caught.
    void Delete();

    CDaoErrorInfo* m_pErrorInfo = nullptr;
    SCODE m_scode = 0;
    int m_nAfxDaoError = 0;
};

namespace dao {

// The error codes this layer raises, numbered as the database engine numbers them.
enum ErrorCode : long {
    kFileNotFound = 3024,
    kNotADatabase = 3343,
    kNoCurrentRecord = 3021,
    kItemNotFound = 3265,
    kTableNotFound = 3078,
    kConversionError = 3421,
    kSyntaxError = 3075,
    kFieldTooSmall = 3163,
    kOverflow = 3349,
    kNotUpdatable = 3027,
    kTableExists = 3010,
    kInvalidOperation = 3219,
    kEngineError = 3000,
    kProjectBusy = 3260,  // another run kept the file locked longer than a run waits
};

// Throws a new CDaoException (by pointer, as catch sites expect) carrying code and description.
[[noreturn]] void throwError(long code, const CString& description);

}  // namespace dao
