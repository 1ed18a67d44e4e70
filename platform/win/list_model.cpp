// The items of list boxes and combo boxes, and the order of a sorted list.
#include "platform/win/controls.h"
#include <algorithm>
#include "platform/text/encoding.h"
#include "platform/win/control_support.h"

namespace win {
using namespace detail;


// Keeps the items of a list together with its current index, and orders texts for sorted lists.
// ListModel::add finds the place and hands over to insert, which itself ignores sorting; insert
// and remove shift current so that it stays on the same item. The list view sorts with collate
// too.
int collate(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = a[i], y = b[i];
        // Two-byte characters compare unfolded and are stepped over whole, since a trail byte can
        // have the value of an ASCII letter.
        if (text::isLeadByte(x) || text::isLeadByte(y)) {
            if (x != y) return x < y ? -1 : 1;
            if (i + 1 < n && a[i + 1] != b[i + 1])
                return static_cast<unsigned char>(a[i + 1]) < static_cast<unsigned char>(b[i + 1]) ? -1 : 1;
            ++i;
            continue;
        }
        if (fold(x) != fold(y)) return fold(x) < fold(y) ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}


int ListModel::add(std::string t) {
    int at = static_cast<int>(items.size());
    if (sorted) {
        // Equal texts are passed over, so they keep the order in which they were added.
        at = 0;
        while (at < static_cast<int>(items.size()) && collate(items[at].text, t) <= 0) ++at;
    }
    return insert(at, std::move(t));
}

int ListModel::insert(int index, std::string t) {
    if (index < 0 || index > static_cast<int>(items.size())) index = static_cast<int>(items.size());
    items.insert(items.begin() + index, Item{std::move(t), 0, false});
    if (current >= index) ++current;
    return index;
}

int ListModel::remove(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return -1;
    items.erase(items.begin() + index);
    // Removing the current item leaves none current.
    if (current == index) current = -1;
    else if (current > index) --current;
    return static_cast<int>(items.size());
}

int ListModel::findPrefix(int after, std::string_view t) const {
    int n = static_cast<int>(items.size());
    // The search starts after the given item, wraps and tries that item last: with n = 3 and after
    // = 1 the order is 2, 0, 1.
    for (int k = 1; k <= n; ++k) {
        int i = (after + k + n) % n;
        if (after < -1) i = k - 1;
        if (beginsNoCase(items[i].text, t)) return i;
    }
    return -1;
}

int ListModel::findExact(int after, std::string_view t) const {
    int n = static_cast<int>(items.size());
    for (int k = 1; k <= n; ++k) {
        int i = (after + k + n) % n;
        if (after < -1) i = k - 1;
        if (equalsNoCase(items[i].text, t)) return i;
    }
    return -1;
}

}  // namespace win
