// The message of a project-file failure.
#pragma once
#include "platform/dao/dao.h"

// Shows the failure's description (offering its help topic) or, without one, its codes; the caller
// deletes the exception.
void ReportDaoException(CDaoException* e);
