// Class descriptors (AcRxClass) of the database's objects: isA / isKindOf / desc() and the cast
// the drawing code uses, plus the DXF name and the factory the DXF reader creates objects with.
#pragma once
#include <string>

class AcDbObject;

class AcRxClass {
public:
    using Factory = AcDbObject* (*)();
    AcRxClass(const char* name, const char* dxfName, AcRxClass* parent, Factory make);
    const char* name() const { return name_; }
    const char* dxfName() const { return dxfName_; }
    AcRxClass* myParent() const { return parent_; }
    bool isDerivedFrom(const AcRxClass* other) const;
    AcDbObject* create() const { return make_ ? make_() : nullptr; }
    // The class registered under a class name ("AcDbLine"); null when unknown.
    static AcRxClass* byName(const std::string& name);
private:
    const char* name_;
    const char* dxfName_;
    AcRxClass* parent_;
    Factory make_;
};

// Declares desc(), isA() and cast() in a class body.
#define ACDB_DECLARE_MEMBERS(CLS)                                               \
public:                                                                        \
    static AcRxClass* desc();                                                  \
    AcRxClass* isA() const override { return desc(); }                         \
    static CLS* cast(AcDbObject* o) {                                          \
        return o && o->isKindOf(desc()) ? static_cast<CLS*>(o) : nullptr;      \
    }                                                                          \
    static const CLS* cast(const AcDbObject* o) {                              \
        return o && o->isKindOf(desc()) ? static_cast<const CLS*>(o) : nullptr; \
    }

// Defines desc() in the class's source file; PARENT is the base class; the class is made by its
// default constructor when CREATABLE.
#define ACDB_DEFINE_MEMBERS(CLS, PARENT, DXFNAME)                                               \
    AcRxClass* CLS::desc() {                                                                    \
        static AcRxClass c(#CLS, DXFNAME, PARENT::desc(), []() -> AcDbObject* { return new CLS; }); \
        return &c;                                                                              \
    }
#define ACDB_DEFINE_ABSTRACT_MEMBERS(CLS, PARENT)                   \
    AcRxClass* CLS::desc() {                                        \
        static AcRxClass c(#CLS, "", PARENT::desc(), nullptr);       \
        return &c;                                                  \
    }
