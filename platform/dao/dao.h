// The project-file layer in one include: database, recordsets, table definitions, exceptions,
// variants, and the quoting helpers for splicing outside text into SQL.
#pragma once
#include "platform/dao/dao_exception.h"
#include "platform/dao/database.h"
#include "platform/dao/field_info.h"
#include "platform/dao/field_type.h"
#include "platform/dao/quote.h"
#include "platform/dao/recordset.h"
#include "platform/dao/tabledef.h"
#include "platform/dao/variant.h"
