// Raising and releasing CDaoException. Exceptions travel as heap pointers so that the catch sites'
// `catch (CDaoException* e) { …; e->Delete(); }` owns and frees them.
#include "platform/dao/dao_exception.h"

CDaoException::~CDaoException() { delete m_pErrorInfo; }

void CDaoException::Delete() { delete this; }

namespace dao {

void throwError(long code, const CString& description) {
    auto* e = new CDaoException;
    e->m_pErrorInfo = new CDaoErrorInfo;
    e->m_pErrorInfo->m_lErrorCode = code;
    e->m_pErrorInfo->m_strSource = "DAO.Database";
    e->m_pErrorInfo->m_strDescription = description;
    // Engine errors surface as a failed HRESULT of the interface facility.
    e->m_scode = static_cast<SCODE>(static_cast<int>(0x800A0000u | static_cast<unsigned>(code & 0xFFFF)));
    throw e;
}

}  // namespace dao
