// The end of a dialog object that holds nothing of its own: only the dialog base goes.
#pragma once

class CDialog;

// Deletes a dialog object made with new (null does nothing).
void DestroyDialogObject(CDialog* dialog);
