// Line widths, text heights and text styles of entities already drawn: LineWidth gives selected
// polylines a new width and replaces selected lines, arcs and circles by polylines of that width;
// TextHeight gives selected texts a new height; CHTextStyle gives them another text style.
#pragma once
#include <string>
#include <vector>
#include "platform/db/object_id.h"
#include "platform/db/resbuf.h"
#include "platform/mfc/cstring.h"

class AcDbEntity;
class AcDbPolyline;

// The layer of a selected entity, from its data list.
CString GetSelectedEntityLayer(const ads_name entity);
// The value as listed ("%.3lf"), appended unless a listed value lies within 0.001 of it.
void AppendDistinctValue(std::vector<std::string>* values, double value);
// The polyline of the new width that replaces a line, an arc or a circle when the old width is -1
// (every entity) or about 0; null for any other entity or another old width. Not in a database.
AcDbPolyline* WidePolylineFor(const AcDbEntity* entity, double oldWidth, double newWidth);
// Every text and multiline text of the entities gets the style, and with useStyleHeight its height.
// 0 after "文本风格名不存在！" when the drawing has no such style.
int ChangeTextStyle(const std::vector<AcDbObjectId>& entities, const char* styleName, bool useStyleHeight);

void LineWidth();
void TextHeight();
void CHTextStyle();
