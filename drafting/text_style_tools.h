// Bulk updates of texts and dimensions over the whole drawing, run by the settings and drawing-
// control dialogs after a style or unit change, and the lookup of a text style by name.
#pragma once
#include "platform/db/object_id.h"
#include "platform/mfc/cstring.h"

// Every entity on the layer that has a text style gets the style and the height.
void UpdateTextsOnLayer(const char* layer, CString style, double height);
// Every entity of the style gets the height.
void UpdateTextHeightByStyle(CString styleName, double height);
// The style shared by the entities of the layer that have one; "不确定" when two differ; "" when none.
CString GetLayerTextStyle(const char* layer);
// Every dimension of the old style gets the new one (old = new re-applies the style).
void ReplaceDimensionStyle(const char* oldStyle, const char* newStyle);
// 1 and the style's id when the working database has the text style; else 0, outId untouched.
int HasTextStyle(const char* name, AcDbObjectId* outId);
