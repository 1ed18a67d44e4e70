// Run-time class information and the exceptions.
#include "platform/mfc/object.h"
#include <cstring>
#include "platform/win/message_box.h"

// Defines the root class record and the walk over base classes that IsKindOf rests on, then the
// exception classes' behaviour and the functions that throw them. The root has no base function,
// which is what ends the walk.
CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};
CRuntimeClass* CObject::GetThisClass() { return &classCObject; }
CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    // Starts with the class itself, so a class counts as derived from itself. CMemoryException
    // reaches CException on the second step; records are compared by address, not by name.
    for (const CRuntimeClass* c = this; c; c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr)
        if (c == base) return TRUE;
    return FALSE;
}

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT size, UINT* helpContext) {
    if (helpContext) *helpContext = 0;
    if (buffer && size) buffer[0] = 0;
    return FALSE;
}

int CException::ReportError(UINT type, UINT) {
    char buf[512];
    // The base GetErrorMessage returns FALSE, so exceptions that do not override it show this
    // fallback text.
    if (!GetErrorMessage(buf, sizeof buf)) std::strcpy(buf, "No error message is available.");
    return win::showMessageBox("", buf, type);
}

void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowUserException() { throw new CUserException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
