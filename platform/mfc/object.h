// CObject and its run-time class information: DECLARE_DYNAMIC / IMPLEMENT_DYNAMIC,
// DECLARE_DYNCREATE / IMPLEMENT_DYNCREATE, RUNTIME_CLASS, IsKindOf and the class name, plus the
// exceptions MFC code throws and deletes.
#pragma once
#include "platform/mfc/cstring.h"
#include "platform/win/win32.h"

// Gives each class that uses the macros a static CRuntimeClass record, linked to its base's record
// through a function. IsKindOf asks the object for its record through a virtual call and follows
// those links, so it needs no C++ RTTI. The dynamic-creation variant also stores a factory, and
// the exceptions use the same records.
class CObject;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    // Null for classes set up with IMPLEMENT_DYNAMIC; CreateObject below then returns nullptr.
    CObject* (*m_pfnCreateObject)();
    CRuntimeClass* (*m_pfnGetBaseClass)();

    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
public:
    // Virtual so that deleting through a base pointer, as CException::Delete does, runs the
    // derived destructor.
    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* cls) const;
    static CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass();

protected:
    CObject() = default;
};

// A class without DECLARE_DYNAMIC inherits GetThisClass and so yields its base's record.
#define RUNTIME_CLASS(name) (name::GetThisClass())

// Leaves the access level at public for the members that follow.
#define DECLARE_DYNAMIC(name) \
public: \
    static CRuntimeClass class##name; \
    static CRuntimeClass* GetThisClass(); \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(name) \
    DECLARE_DYNAMIC(name) \
    static CObject* CreateObject();

// The initializers follow the field order of CRuntimeClass, so a change to that struct must be
// made here and in classCObject too.
#define IMPLEMENT_RUNTIMECLASS_(name, base, schema, create) \
    CRuntimeClass name::class##name = {#name, static_cast<int>(sizeof(name)), schema, create, &base::GetThisClass}; \
    CRuntimeClass* name::GetThisClass() { return &name::class##name; } \
    CRuntimeClass* name::GetRuntimeClass() const { return &name::class##name; }

#define IMPLEMENT_DYNAMIC(name, base) IMPLEMENT_RUNTIMECLASS_(name, base, 0xFFFF, nullptr)
// The class needs a default constructor, since the factory runs plain new.
#define IMPLEMENT_DYNCREATE(name, base) \
    CObject* name::CreateObject() { return new name; } \
    IMPLEMENT_RUNTIMECLASS_(name, base, 0xFFFF, &name::CreateObject)

// Evaluates obj more than once, so pass an expression without side effects. A null pointer gives
// nullptr.
#define DYNAMIC_DOWNCAST(cls, obj) \
    ((obj) && (obj)->IsKindOf(RUNTIME_CLASS(cls)) ? static_cast<cls*>(obj) : nullptr)
#define STATIC_DOWNCAST(cls, obj) (static_cast<cls*>(obj))

// Exceptions are thrown as pointers and deleted by the catcher with Delete().
class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;
    // Works for exceptions made with new alone, and the pointer is dead afterwards.
    void Delete() { delete this; }
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT size, UINT* helpContext = nullptr);
    virtual int ReportError(UINT type = MB_OK, UINT messageId = 0);
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
};

class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowNotSupportedException();

#define TRY try
// Matches by C++ pointer conversion, so a handler for a base class also catches derived
// exceptions. The macros add no cleanup: a handler that ends the exception calls Delete, and one
// that passes it on uses THROW_LAST and leaves it alive.
#define CATCH(cls, e) catch (cls * e)
#define AND_CATCH(cls, e) catch (cls * e)
#define END_CATCH
#define CATCH_ALL(e) catch (CException * e)
#define AND_CATCH_ALL(e) catch (CException * e)
#define END_CATCH_ALL
#define THROW(e) throw e
#define THROW_LAST() throw

#define ASSERT(x) ((void)0)
// Still evaluates its argument, unlike ASSERT, whose expression disappears, so calls with needed
// effects belong in VERIFY.
#define VERIFY(x) ((void)(x))
#define ASSERT_VALID(x) ((void)0)
#define TRACE(...) ((void)0)
#define TRACE0(x) ((void)0)
#define afx_msg
#define PASCAL
#define AFXAPI
#define AFX_EXT_CLASS
#define AFX_MANAGE_STATE(x)
