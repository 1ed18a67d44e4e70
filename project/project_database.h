// The project connection: the open project and the other half bridge's project, and the text of a
// field value by its variant type, through which every reader of the project turns values into text.
#pragma once
#include "platform/dao/dao.h"

// The open project; null when none is open. Both are members of the base's state object
// (project_state.h), which owns them.
extern CDaoDatabase*& g_ProjectDatabase;
// The other half bridge's project, open only for a bridge of two different halves; null otherwise.
extern CDaoDatabase*& g_HalfBridgeDatabase;

CString VariantToText(const COleVariant& value);
