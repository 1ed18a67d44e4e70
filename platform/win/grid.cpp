// The spreadsheet grid: its cells are a rows × columns block of texts that grows and shrinks with
// the row and column counts; the clipboard holds a copied range as lines of tab-separated cells.
#include "platform/win/grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "platform/win/clipboard.h"
#include "platform/win/control_support.h"
#include "platform/win/controls.h"
#include "platform/win/grid_files.h"

namespace win {
using namespace detail;

namespace {

// An empty text with static lifetime, so cell() and GRM_GETHEADING can hand out a reference even
// where there is no cell or heading.
const std::string kNoText;

// Cells count from 1, and cells is kept at rows × cols, so a pair that passes here can be used as
// cells[r - 1][c - 1].
bool inside(const Grid& g, int r, int c) { return r >= 1 && r <= g.rows && c >= 1 && c <= g.cols; }

// Shared gate of the user actions: an empty answer lets the action go on. The liveness test comes
// first because the other two query the window itself.
std::string refuseHidden(HWND c) {
    if (!isLive(c)) return "no such control";
    if (!IsWindowEnabled(c)) return "the control is disabled";
    if (!IsWindowVisible(c)) return "the control is hidden";
    return "";
}

// A text's width and height in grid units: a character of code page 936 (one or two bytes) is 7
// or 14 across; a line is 14 high; a margin of 4 either way.
int textWidth(const std::string& t) {
    // Each byte adds 7, which gives a two-byte character its 14 without decoding it. "ab\nabc" has
    // lines of 14 and 21, so the width is 21 + 8 = 29; an empty text needs 8.
    int widest = 0, line = 0;
    for (char ch : t) {
        if (ch == '\n') {
            widest = std::max(widest, line);
            line = 0;
        } else {
            line += 7;
        }
    }
    // The last line has no newline after it to record its length, so it is compared here.
    return std::max(widest, line) + 8;
}

// One line more than there are newlines: an empty text needs 14 + 4 = 18, the same as
// kGridRowHeight, and "a\nb" needs 32.
int textHeight(const std::string& t) { return 14 * (1 + static_cast<int>(std::count(t.begin(), t.end(), '\n'))) + 4; }

int clampSize(long v) { return static_cast<int>(std::clamp<long>(v, 0, 32767)); }

}  // namespace

// Checks the whole syntax by hand before converting, because strtod alone would also take leading
// spaces, hexadecimal, "inf" and "nan". "-1.", ".5" and "2e3" pass; "", ".", "1e" and "1 " do not.
// *value is written on success alone, and value may be null.
bool gridNumber(std::string_view t, double* value) {
    size_t i = 0;
    const size_t n = t.size();
    // Moves i past a run of digits and returns how many there were, so the caller can tell an
    // absent part from a present one.
    auto digits = [&] {
        const size_t from = i;
        while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
        return i - from;
    };
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    size_t mantissa = digits();
    if (i < n && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // One digit on either side of the point is enough, but a lone sign or point is no number.
    if (mantissa == 0) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    if (i != n) return false;
    // A string_view need not end in a zero byte, which strtod requires, hence the copy.
    const double v = std::strtod(std::string(t).c_str(), nullptr);
    // A well-formed text can still exceed the range of a double: "1e999" converts to infinity and
    // is treated as text.
    if (!std::isfinite(v)) return false;
    if (value) *value = v;
    return true;
}

std::string gridNumberText(double value, int decimals) {
    // Large enough for the longest fixed form: a sign, 309 digits before the point, the point and
    // 30 decimals, 341 characters in all. Raising the cap of 30 means checking this size again.
    char buffer[400];
    if (decimals >= 0) {
        std::snprintf(buffer, sizeof buffer, "%.*f", std::min(decimals, 30), value);
        return buffer;
    }
    // Tries more significant digits until the text converts back to the same double: 0.25 gives
    // "0.2" at one digit, which differs, then "0.25" at two. Seventeen digits are enough for any
    // finite double, so the loop ends with an exact text.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

// Empty parts are kept, so positions still match columns: "a;;b" gives "a", "" and "b", a trailing
// separator adds an empty part, and an empty text gives one empty part. The parts are copies and
// do not depend on s afterwards.
std::vector<std::string> gridSplit(std::string_view s, char by) {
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

// The counts start at 1 but the vectors start empty; this call makes them agree before a cell is
// accessed.
Grid::Grid() { resize(1, 1); }

// The reference points into the grid, so it must not be kept across a change to that cell or to
// the grid's size.
const std::string& Grid::cell(int r, int c) const { return inside(*this, r, c) ? cells[r - 1][c - 1].text : kNoText; }

// A position outside the grid is ignored without a report; WM_PASTE relies on this to drop what
// hangs over the edge. The cell's decimals stay as they were.
void Grid::setCell(int r, int c, std::string text) {
    if (!inside(*this, r, c)) return;
    GridCell& cell = cells[r - 1][c - 1];
    // The text must be parsed before it is moved into the cell below. A failed parse leaves number
    // untouched, so it is reset to keep an earlier value from lingering in a text cell.
    cell.isNumber = gridNumber(text, &cell.number);
    if (!cell.isNumber) cell.number = 0;
    cell.text = std::move(text);
    changed = true;
    needsPaint = true;
}

// Bypasses setCell so that the full value survives the rounding of its text: 3.14159 in a cell
// with 2 decimals shows "3.14" but keeps 3.14159. Going through setCell would store 3.14 instead.
// Infinities and NaN are ignored.
void Grid::setNumber(int r, int c, double value) {
    if (!inside(*this, r, c) || !std::isfinite(value)) return;
    GridCell& cell = cells[r - 1][c - 1];
    cell.text = gridNumberText(value, cell.decimals);
    cell.isNumber = true;
    cell.number = value;
    changed = true;
    needsPaint = true;
}

bool Grid::resize(int newRows, int newCols) {
    newRows = std::max(1, newRows);
    newCols = std::max(1, newCols);
    // Multiplied as long long because two large ints could overflow, and tested before a member
    // changes so that a refusal leaves the grid as it was. 1024 × 1024 is exactly the limit and is
    // accepted.
    if (static_cast<long long>(newRows) * newCols > kGridMostCells) return false;
    rows = newRows;
    cols = newCols;
    // Shrinking discards the cells beyond the new edge; growing adds empty ones. The rows that
    // remain must be resized too, or their lengths would no longer match cols.
    cells.resize(rows);
    for (auto& line : cells) line.resize(cols);
    // The default sizes apply to added rows and columns; those that stay keep their own.
    heights.resize(rows, kGridRowHeight);
    widths.resize(cols, kGridColWidth);
    // The range messages index cells straight from the selection without a check, so it has to be
    // pulled back inside whenever the grid shrinks.
    row = std::clamp(row, 1, rows);
    col = std::clamp(col, 1, cols);
    selection.top = std::clamp<LONG>(selection.top, 1, rows);
    selection.bottom = std::clamp<LONG>(selection.bottom, 1, rows);
    selection.left = std::clamp<LONG>(selection.left, 1, cols);
    selection.right = std::clamp<LONG>(selection.right, 1, cols);
    // A list over a cell that no longer exists is hidden rather than moved to another cell.
    if (list.shown && !inside(*this, list.row, list.col)) list.shown = false;
    needsPaint = true;
    return true;
}

// The NMHDR is the first member of NMGRID, so its address is also that of the whole structure,
// with the row and column behind it.
LRESULT Grid::notify(UINT code, int r, int c) {
    NMGRID nm{};
    nm.hdr.code = code;
    nm.row = r;
    nm.col = c;
    return notifyParent(this, nm.hdr);
}

LRESULT Grid::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // Clamped before the cast so that a huge wParam cannot wrap to a small int. Zero becomes 1
        // in resize, while 2^30 is still over the cell limit and is refused there.
        case GRM_SETMAXROW: return resize(static_cast<int>(std::clamp<long>(static_cast<long>(wParam), 0, 1L << 30)), cols);
        case GRM_GETMAXROW: return rows;
        case GRM_SETMAXCOL: return resize(rows, static_cast<int>(std::clamp<long>(static_cast<long>(wParam), 0, 1L << 30)));
        case GRM_GETMAXCOL: return cols;
        case GRM_SETACTIVECELL: {
            const int r = static_cast<int>(wParam), c = static_cast<int>(lParam);
            if (!inside(*this, r, c)) return FALSE;
            row = r;
            col = c;
            // RECT order is left, top, right, bottom, so the column comes first. Here right and
            // bottom are the last cell included, not one past it. No notification goes out from
            // this message; userGridCell sends its own.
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
            // A position outside the grid, or a column without a heading, reads as an empty text
            // of length 0.
            const std::string& t = message == GRM_GETTEXTRC
                                       ? cell(g->row, g->col)
                                       : (g->col >= 1 && g->col <= static_cast<int>(headings.size()) ? headings[g->col - 1] : kNoText);
            if (g->buffer && g->bufferSize > 0) {
                // Copies what fits and leaves room for the terminator, yet the full length is
                // returned: a 10-byte text with bufferSize 5 copies 4 bytes and answers 10. A null
                // buffer therefore just asks for the length.
                const size_t n = std::min(t.size(), static_cast<size_t>(g->bufferSize - 1));
                std::memcpy(g->buffer, t.data(), n);
                g->buffer[n] = '\0';
            }
            return static_cast<LRESULT>(t.size());
        }
        case GRM_SETSELECTION: {
            const auto* r = reinterpret_cast<const RECT*>(lParam);
            if (!r) return FALSE;
            // The corners may come in either order. Once they are sorted, checking the two extreme
            // ones covers the whole range, and the top left becomes the current cell.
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
            // rows + 1 is allowed and appends below the last row. Since the row count only grows
            // here, the current cell and selection remain inside without clamping.
            if (at < 1 || at > rows + 1 || n < 1) return FALSE;
            if ((static_cast<long long>(rows) + n) * cols > kGridMostCells) return FALSE;
            cells.insert(cells.begin() + (at - 1), n, std::vector<GridCell>(cols));
            heights.insert(heights.begin() + (at - 1), n, kGridRowHeight);
            rows += n;
            changed = true;
            needsPaint = true;
            return TRUE;
        }
        case GRM_DELETEROWS: {
            const int at = static_cast<int>(wParam), n = static_cast<int>(lParam);
            if (at < 1 || at > rows || n < 1) return FALSE;
            // Counts the rows really there: with 5 rows, deleting 10 from row 4 removes 2.
            // Subtracting from rows avoids adding a possibly huge n to at.
            const int gone = std::min(n, rows - at + 1);
            cells.erase(cells.begin() + (at - 1), cells.begin() + (at - 1 + gone));
            heights.erase(heights.begin() + (at - 1), heights.begin() + (at - 1 + gone));
            rows -= gone;
            changed = true;
            // The grid keeps at least one row, so deleting them all leaves a single empty one of
            // default height.
            if (rows < 1) {
                cells.assign(1, std::vector<GridCell>(cols));
                heights.assign(1, kGridRowHeight);
                rows = 1;
            }
            // The sizes already match; this call is for its clamping of the current cell,
            // selection and list, and for the repaint.
            resize(rows, cols);
            return TRUE;
        }
        case GRM_ENDEDIT: editing = false; return TRUE;  // typing goes into the cell whole; nothing is pending
        case GRM_STARTEDIT: editing = true; return TRUE;
        case GRM_GETROWHEIGHT: {
            const int r = static_cast<int>(wParam);
            return r >= 1 && r <= rows ? heights[r - 1] : 0;
        }
        case GRM_GETCOLWIDTH: {
            const int c = static_cast<int>(wParam);
            return c >= 1 && c <= cols ? widths[c - 1] : 0;
        }
        case GRM_SETROWHEIGHTS:
        case GRM_SETCOLWIDTHS: {
            const auto* z = reinterpret_cast<const GRIDSIZES*>(lParam);
            if (!z) return FALSE;
            std::vector<int>& sizes = message == GRM_SETROWHEIGHTS ? heights : widths;
            const int count = static_cast<int>(sizes.size());
            // The ends may come in either order and are clipped to the grid: with 5 rows, 9 and 4
            // become 4 to 5. If nothing is left, the loop does not run and the answer is FALSE.
            const int first = std::max(1, std::min(z->first, z->last)), last = std::min(count, std::max(z->first, z->last));
            for (int k = first; k <= last; ++k) sizes[k - 1] = clampSize(z->size);
            needsPaint = true;
            return first <= last;
        }
        case GRM_FITROWHEIGHTS:
        case GRM_FITCOLWIDTHS: {
            const auto* range = reinterpret_cast<const RECT*>(lParam);
            if (!range) return FALSE;
            const int r1 = std::max<int>(1, range->top), r2 = std::min<int>(rows, range->bottom);
            const int c1 = std::max<int>(1, range->left), c2 = std::min<int>(cols, range->right);
            if (message == GRM_FITROWHEIGHTS) {
                for (int r = r1; r <= r2; ++r) {
                    // Starts from the need of an empty text, so a row can shrink as well as grow.
                    // Texts outside the given columns do not count.
                    int need = textHeight("");
                    for (int c = c1; c <= c2; ++c) need = std::max(need, textHeight(cell(r, c)));
                    heights[r - 1] = clampSize(need);
                }
            } else {
                for (int c = c1; c <= c2; ++c) {
                    int need = textWidth("");
                    for (int r = r1; r <= r2; ++r) need = std::max(need, textWidth(cell(r, c)));
                    widths[c - 1] = clampSize(need);
                }
            }
            needsPaint = true;
            return TRUE;
        }
        case GRM_GETCELLTYPE: {
            const auto* g = reinterpret_cast<const GRIDCELL*>(lParam);
            if (!g || !inside(*this, g->row, g->col)) return 0;
            const GridCell& c = cells[g->row - 1][g->col - 1];
            return c.isNumber ? 2 : c.text.empty() ? 0 : 1;
        }
        case GRM_GETNUMBER: {
            auto* g = reinterpret_cast<GRIDNUMBER*>(lParam);
            if (!g) return FALSE;
            g->value = inside(*this, g->row, g->col) && cells[g->row - 1][g->col - 1].isNumber ? cells[g->row - 1][g->col - 1].number : 0;
            return TRUE;
        }
        case GRM_SETNUMBER: {
            const auto* g = reinterpret_cast<const GRIDNUMBER*>(lParam);
            if (!g || !inside(*this, g->row, g->col)) return FALSE;
            setNumber(g->row, g->col, g->value);
            return TRUE;
        }
        case GRM_CLEARRANGE:
            for (int r = selection.top; r <= selection.bottom; ++r)
                for (int c = selection.left; c <= selection.right; ++c) {
                    setCell(r, c, "");
                    // setCell leaves decimals alone, so they are reset separately; WM_CUT, which
                    // uses setCell by itself, keeps them.
                    cells[r - 1][c - 1].decimals = -1;
                }
            return TRUE;
        case GRM_GETDECIMALS: {
            const int r = static_cast<int>(wParam), c = static_cast<int>(lParam);
            return inside(*this, r, c) ? cells[r - 1][c - 1].decimals : -1;
        }
        case GRM_SETDECIMALS: {
            // The setting takes effect at the next setNumber; texts already in the cells are not
            // rewritten. Going through long lets a wParam made from -1 arrive as -1.
            const int d = std::clamp(static_cast<int>(static_cast<long>(wParam)), -1, 30);
            for (int r = selection.top; r <= selection.bottom; ++r)
                for (int c = selection.left; c <= selection.right; ++c) cells[r - 1][c - 1].decimals = d;
            return TRUE;
        }
        case GRM_READFILE: {
            auto* f = reinterpret_cast<GRIDFILE*>(lParam);
            if (!f || !f->path) return kGridFileCannotOpen;
            return readGridFile(*this, f->path, &f->type);
        }
        case GRM_WRITEFILE: {
            const auto* f = reinterpret_cast<const GRIDFILE*>(lParam);
            if (!f || !f->path) return kGridFileNotWritten;
            return writeGridFile(*this, f->path, f->type, f->why);
        }
        case GRM_GETCHANGED: return changed;
        case GRM_SETCHANGED: changed = wParam != 0; return TRUE;
        case GRM_SHOWLIST: {
            const auto* l = reinterpret_cast<const GRIDLIST*>(lParam);
            if (!l || !inside(*this, l->row, l->col)) return FALSE;
            list.shown = true;
            list.row = l->row;
            list.col = l->col;
            // The items are split into copies, so the caller's string need not outlive the
            // message. A null string gives one empty item.
            list.items = gridSplit(l->items ? l->items : "", ';');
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
                    // The text has to be appended before a cut clears the cell. Each row ends with
                    // a line break, the last included, so a 2 × 2 range becomes
                    // "a\tb\r\nc\td\r\n".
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
            std::vector<std::string> lines = gridSplit(*text, '\n');
            // The line break after the last row yields an extra empty part; without this removal,
            // pasting would blank a cell in the row below.
            if (!lines.empty() && lines.back().empty()) lines.pop_back();
            for (size_t i = 0; i < lines.size(); ++i) {
                std::string line = lines[i];
                // Splitting at '\n' leaves the '\r' of each pair behind; left in place it would
                // become part of the row's last cell and turn a number into text.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                // Cells are filled from the current cell rightwards and down, whatever the
                // selection's size, and the grid does not grow. A blank line gives one empty
                // value, which clears the cell in the current column.
                const std::vector<std::string> values = gridSplit(line, '\t');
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
    // Sent after the move, so a parent that asks for the current cell while handling it gets the
    // new one.
    g->notify(GRN_SELCHANGE, r, c);
    return "";
}

std::string userGridRange(HWND grid, int r1, int c1, int r2, int c2) {
    if (auto why = refuseHidden(grid); !why.empty()) return why;
    auto* g = as<Grid>(grid);
    if (!g) return "the control is no grid";
    RECT s{c1, r1, c2, r2};
    // The corners may be given in any order, since the message sorts them. Its FALSE means that
    // part of the range lies outside the grid.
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
    // The match is exact, byte for byte, and the first of equal items is taken.
    const auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end()) return "the list has no item \"" + std::string(item) + "\"";
    g->list.selected = static_cast<int>(found - items.begin());
    g->setCell(g->list.row, g->list.col, *found);
    return "";
}

namespace {

std::string userGridSize(HWND grid, bool row, int at, int size) {
    if (auto why = refuseHidden(grid); !why.empty()) return why;
    auto* g = as<Grid>(grid);
    if (!g) return "the control is no grid";
    // Checked here because the size messages clip a range and clamp a size silently; a person's
    // action is refused with a reason instead.
    if (at < 1 || at > (row ? g->rows : g->cols)) return std::string("no ") + (row ? "row " : "column ") + std::to_string(at);
    if (size < 0 || size > 32767) return "a size is a whole number from 0 to 32767";
    GRIDSIZES z{at, at, size};
    SendMessage(grid, row ? GRM_SETROWHEIGHTS : GRM_SETCOLWIDTHS, 0, reinterpret_cast<LPARAM>(&z));
    return "";
}

}  // namespace

std::string userGridRowHeight(HWND grid, int row, int height) { return userGridSize(grid, true, row, height); }
std::string userGridColWidth(HWND grid, int col, int width) { return userGridSize(grid, false, col, width); }

std::string userGridClick(HWND grid, int r, int c, bool doubleClick) {
    if (auto why = refuseHidden(grid); !why.empty()) return why;
    auto* g = as<Grid>(grid);
    if (!g) return "the control is no grid";
    if (!inside(*g, r, c)) return "no cell (" + std::to_string(r) + ", " + std::to_string(c) + ")";
    // Reports the click without moving the current cell or the selection.
    g->notify(doubleClick ? NM_DBLCLK : NM_RCLICK, r, c);
    return "";
}

}  // namespace win
