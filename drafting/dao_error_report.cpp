// The message of a project-file failure, with the help offered when the engine names it.
#include "drafting/dao_error_report.h"

#include "platform/mfc/afxwin.h"

void ReportDaoException(CDaoException* e) {
    if (!e) return;
    CString text;
    if (e->m_pErrorInfo) {
        text.Format("%s   (%d)\n\n你想查看帮助文件吗?", static_cast<LPCTSTR>(e->m_pErrorInfo->m_strDescription),
                    static_cast<int>(e->m_pErrorInfo->m_lErrorCode));
        if (AfxMessageBox(text, MB_YESNO) == IDYES)
            WinHelp(GetDesktopWindow(), e->m_pErrorInfo->m_strHelpFile, HELP_CONTEXT,
                    static_cast<ULONG_PTR>(e->m_pErrorInfo->m_lHelpContext));
        return;
    }
    long code = static_cast<long>(e->m_scode);
    text.Format("ERROR:CDaoException\n\nSCODE_CODE\t\t=%d\nSCODE_FACILITY\t=%d\nSCODE_SEVERITY\t=%d\nResultFromScode\t=%d\n",
                static_cast<int>(code & 0xFFFF), static_cast<int>((code >> 16) & 0x1FFF), code < 0 ? 1 : 0,
                static_cast<int>(code));
    AfxMessageBox(text, MB_OK);
}
