// The spreadsheet grid: its cells are a rows × columns block of texts that grows and shrinks with
// the row and column counts; the clipboard holds a copied range as lines of tab-separated cells.
#include "platform/win/grid.h"

#include <algorithm>
#include <cstring>
#include "platform/win/clipboard.h"
#include "platform/win/control_support.h"
#include "platform/win/controls.h"

namespace win {
using namespace detail;

namespace {

const std::string kNoText;

bool inside(const Grid& g, int r, int c) { return r >= 1 && r <= g.rows && c >= 1 && c <= g.cols; }

std::vector<std::string> split(std::string_view s, char by) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(by, start);
        parts.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

std::string refuseHidden(HWND c) {
    if (!isLive(c)) return "no such control";
    if (!IsWindowEnabled(c)) return "the control is disabled";
    if (!IsWindowVisible(c)) return "the control is hidden";
    return "";
}

}  // namespace

Grid::Grid() { resize(1, 1); }

const std::string& Grid::cell(int r, int c) const { return inside(*this, r, c) ? cells[r - 1][c - 1] : kNoText; }

void Grid::setCell(int r, int c, std::string text) {
    if (!inside(*this, r, c)) return;
    cells[r - 1][c - 1] = std::move(text);
    needsPaint = true;
}

void Grid::resize(int newRows, int newCols) {
    rows = std::max(1, newRows);
    cols = std::max(1, newCols);
    cells.resize(rows);
    for (auto& line : cells) line.resize(cols);
    row = std::clamp(row, 1, rows);
    col = std::clamp(col, 1, cols);
    selection.top = std::clamp<LONG>(selection.top, 1, rows);
    selection.bottom = std::clamp<LONG>(selection.bottom, 1, rows);
    selection.left = std::clamp<LONG>(selection.left, 1, cols);
    selection.right = std::clamp<LONG>(selection.right, 1, cols);
    if (list.shown && !inside(*this, list.row, list.col)) list.shown = false;
    needsPaint = true;
}

LRESULT Grid::notify(UINT code, int r, int c) {
    NMGRID nm{};
    nm.hdr.code = code;
    nm.row = r;
    nm.col = c;
    return notifyParent(this, nm.hdr);
}

LRESULT Grid::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case GRM_SETMAXROW: resize(static_cast<int>(wParam), cols); return TRUE;
        case GRM_GETMAXROW: return rows;
        case GRM_SETMAXCOL: resize(rows, static_cast<int>(wParam)); return TRUE;
        case GRM_GETMAXCOL: return cols;
        case GRM_SETACTIVECELL: {
            const int r = static_cast<int>(wParam), c = static_cast<int>(lParam);
            if (!inside(*this, r, c)) return FALSE;
            row = r;
            col = c;
            selection = RECT{c, r, c, r};
            needsPaint = true;
            return TRUE;
        }
        case GRM_GETROW: return row;
        case GRM_GETCOL: return col;
        case GRM_SETTEXTRC: {
            auto* g = reinterpret_cast<GRIDCELL*>(lParam);
            if (!g || !inside(*this, g->row, g->col)) return FALSE;
            setCell(g->row, g->col, g->text ? g->text : "");
            return TRUE;
        }
        case GRM_GETTEXTRC:
        case GRM_GETHEADING: {
            auto* g = reinterpret_cast<GRIDCELL*>(lParam);
            if (!g) return 0;
            const std::string& t = message == GRM_GETTEXTRC
                                       ? cell(g->row, g->col)
                                       : (g->col >= 1 && g->col <= static_cast<int>(headings.size()) ? headings[g->col - 1] : kNoText);
            if (g->buffer && g->bufferSize > 0) {
                const size_t n = std::min(t.size(), static_cast<size_t>(g->bufferSize - 1));
                std::memcpy(g->buffer, t.data(), n);
                g->buffer[n] = '\0';
            }
            return static_cast<LRESULT>(t.size());
        }
        case GRM_SETSELECTION: {
            const auto* r = reinterpret_cast<const RECT*>(lParam);
            if (!r) return FALSE;
            RECT s{std::min(r->left, r->right), std::min(r->top, r->bottom), std::max(r->left, r->right),
                   std::max(r->top, r->bottom)};
            if (!inside(*this, s.top, s.left) || !inside(*this, s.bottom, s.right)) return FALSE;
            selection = s;
            row = s.top;
            col = s.left;
            needsPaint = true;
            return TRUE;
        }
        case GRM_GETSELECTION:
            if (auto* r = reinterpret_cast<RECT*>(lParam)) *r = selection;
            return TRUE;
        case GRM_INSERTROWS: {
            const int at = static_cast<int>(wParam), n = static_cast<int>(lParam);
            if (at < 1 || at > rows + 1 || n < 1) return FALSE;
            cells.insert(cells.begin() + (at - 1), n, std::vector<std::string>(cols));
            rows += n;
            needsPaint = true;
            return TRUE;
        }
        case GRM_DELETEROWS: {
            const int at = static_cast<int>(wParam), n = static_cast<int>(lParam);
            if (at < 1 || at > rows || n < 1) return FALSE;
            const int gone = std::min(n, rows - at + 1);
            cells.erase(cells.begin() + (at - 1), cells.begin() + (at - 1 + gone));
            rows -= gone;
            if (rows < 1) {
                cells.assign(1, std::vector<std::string>(cols));
                rows = 1;
            }
            resize(rows, cols);
            return TRUE;
        }
        case GRM_ENDEDIT: return TRUE;  // typing goes into the cell whole; nothing is pending
        case GRM_SHOWLIST: {
            const auto* l = reinterpret_cast<const GRIDLIST*>(lParam);
            if (!l || !inside(*this, l->row, l->col)) return FALSE;
            list.shown = true;
            list.row = l->row;
            list.col = l->col;
            list.items = split(l->items ? l->items : "", ';');
            list.selected = l->selected;
            needsPaint = true;
            return TRUE;
        }
        case GRM_HIDELIST:
            list.shown = false;
            needsPaint = true;
            return TRUE;
        case GRM_ADDHEADING:
            headings.push_back(textOf(lParam));
            return static_cast<LRESULT>(headings.size());
        case WM_COPY:
        case WM_CUT: {
            std::string text;
            for (int r = selection.top; r <= selection.bottom; ++r) {
                for (int c = selection.left; c <= selection.right; ++c) {
                    if (c > selection.left) text += '\t';
                    text += cell(r, c);
                    if (message == WM_CUT) setCell(r, c, "");
                }
                text += "\r\n";
            }
            setClipboardText(text);
            return 0;
        }
        case WM_PASTE: {
            std::optional<std::string> text = clipboardText();
            if (!text) return 0;
            std::vector<std::string> lines = split(*text, '\n');
            if (!lines.empty() && lines.back().empty()) lines.pop_back();
            for (size_t i = 0; i < lines.size(); ++i) {
                std::string line = lines[i];
                if (!line.empty() && line.back() == '\r') line.pop_back();
                const std::vector<std::string> values = split(line, '\t');
                for (size_t j = 0; j < values.size(); ++j)
                    setCell(row + static_cast<int>(i), col + static_cast<int>(j), values[j]);
            }
            return 0;
        }
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

void Grid::paintSelf(HDC dc) {
    RECT r = clientOf(this);
    drawBox(dc, r, RGB(255, 255, 255), RGB(128, 128, 128));
}

std::string userGridCell(HWND grid, int r, int c) {
    if (auto why = refuseHidden(grid); !why.empty()) return why;
    auto* g = as<Grid>(grid);
    if (!g) return "the control is no grid";
    if (!inside(*g, r, c)) return "no cell (" + std::to_string(r) + ", " + std::to_string(c) + ")";
    SendMessage(grid, GRM_SETACTIVECELL, static_cast<WPARAM>(r), c);
    g->notify(GRN_SELCHANGE, r, c);
    return "";
}

std::string userGridRange(HWND grid, int r1, int c1, int r2, int c2) {
    if (auto why = refuseHidden(grid); !why.empty()) return why;
    auto* g = as<Grid>(grid);
    if (!g) return "the control is no grid";
    RECT s{c1, r1, c2, r2};
    if (!SendMessage(grid, GRM_SETSELECTION, 0, reinterpret_cast<LPARAM>(&s))) return "no such range of cells";
    g->notify(GRN_SELCHANGE, g->row, g->col);
    return "";
}

std::string userGridChoose(HWND grid, std::string_view item) {
    if (auto why = refuseHidden(grid); !why.empty()) return why;
    auto* g = as<Grid>(grid);
    if (!g) return "the control is no grid";
    if (!g->list.shown) return "no list is shown over a cell";
    const auto& items = g->list.items;
    const auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end()) return "the list has no item \"" + std::string(item) + "\"";
    g->list.selected = static_cast<int>(found - items.begin());
    g->setCell(g->list.row, g->list.col, *found);
    return "";
}

std::string userGridClick(HWND grid, int r, int c, bool doubleClick) {
    if (auto why = refuseHidden(grid); !why.empty()) return why;
    auto* g = as<Grid>(grid);
    if (!g) return "the control is no grid";
    if (!inside(*g, r, c)) return "no cell (" + std::to_string(r) + ", " + std::to_string(c) + ")";
    g->notify(doubleClick ? NM_DBLCLK : NM_RCLICK, r, c);
    return "";
}

}  // namespace win
