// CDaoTableDef: a table's definition — created field by field and appended to the project, or
// opened to read its fields and record count.
#pragma once
#include "platform/dao/database.h"
#include "platform/dao/field_info.h"
#include <string>
#include <vector>

class CDaoTableDef {
public:
    explicit CDaoTableDef(CDaoDatabase* database);
    CDaoTableDef(const CDaoTableDef&) = delete;
    CDaoTableDef& operator=(const CDaoTableDef&) = delete;
    virtual ~CDaoTableDef() = default;

    // Starts a new definition; nothing reaches the file before Append. Attached (linked) tables do
    // not exist in a project file, so the source table and connect string are kept only to be read back.
    void Create(LPCTSTR name, long attributes = 0, LPCTSTR sourceTable = nullptr, LPCTSTR connect = nullptr);
    void CreateField(LPCTSTR name, short type, long size, long attributes = 0);
    void CreateField(CDaoFieldInfo& info);
    void Append();
    void Open(LPCTSTR name);
    void Close();
    BOOL IsOpen() const { return m_open; }

    CString GetName() const { return m_name; }
    long GetAttributes() const { return m_attributes; }
    CString GetSourceTableName() const { return m_sourceTable; }
    CString GetConnect() const { return m_connect; }
    long GetRecordCount();
    short GetFieldCount() const { return static_cast<short>(m_fields.size()); }
    void GetFieldInfo(int index, CDaoFieldInfo& info, DWORD options = AFX_DAO_PRIMARY_INFO) const;
    void GetFieldInfo(LPCTSTR name, CDaoFieldInfo& info, DWORD options = AFX_DAO_PRIMARY_INFO) const;

    CDaoDatabase* m_pDatabase;

private:
    void loadFields();

    bool m_open = false;
    bool m_new = false;
    CString m_name;
    long m_attributes = 0;
    CString m_sourceTable;
    CString m_connect;
    std::vector<CDaoFieldInfo> m_fields;
};
