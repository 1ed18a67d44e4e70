// A dialog that folds part of itself away (by making its window smaller) enables the controls that
// are still inside its window and disables the ones folded away.
#pragma once
#include "platform/mfc/afxwin.h"

// Enables each child control whose window meets the dialog's window and disables the others.
void EnableControlsInView(CWnd* dialog);
