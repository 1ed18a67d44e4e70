// Splicing outside text into the Access SQL the readers write.
//
// Any text that does not come from the program itself — a drawing name from the registry or the
// user, a group name taken from a picked entity, a type text read from the project — goes into
// SQL only through these helpers:
//
//   sql.Format("Select * From %s Where (((%s.GroupName)=%s))",
//              dao::quoteName(table), dao::quoteName(table), dao::quote(group));
//
// quote() makes an Access string literal that the SQL translation binds as a parameter, whatever
// quotes, brackets or keywords the text holds; quoteName() makes a bracketed table or field name.
#pragma once
#include "platform/mfc/cstring.h"

namespace dao {

// "text" with every '"' doubled: one Access string literal.
CString quote(const CString& text);
// [name] with every ']' doubled: one Access name.
CString quoteName(const CString& name);

}  // namespace dao
