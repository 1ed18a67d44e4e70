// Access SQL, as the readers write it, turned into SQLite SQL before SQLite sees it.
//
// Bracketed names and bare names (Chinese or not) become double-quoted identifiers; string
// literals, double-quoted as Access writes them or single-quoted, become bound parameters, so no
// value can change what a query does; "Order By", "INNER JOIN", parenthesised predicates and a
// trailing ';' pass through. Only the keywords of the dialect the readers use are keywords:
// any other word is a name, so a stray "DROP" or "UNION" can only make a query fail.
#pragma once
#include "platform/mfc/cstring.h"
#include <string>
#include <vector>

namespace dao {

struct TranslatedSql {
    std::string sql;                  // UTF-8, for sqlite3_prepare
    std::vector<std::string> params;  // UTF-8 texts bound to the '?' in order
    std::string singleTable;          // UTF-8 name when the FROM clause is one table, else ""
    std::size_t afterSelect = 0;      // offset in sql just after the leading SELECT (0 when none)
};

// Throws CDaoException (syntax error) for an unterminated name or literal, or a second statement.
TranslatedSql translateSql(const CString& accessSql);

}  // namespace dao
