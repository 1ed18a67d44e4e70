// The members of a selection set: the order, the index by entity name and the count of places held.
#include "platform/ed/selection_set.h"

namespace ed {
namespace {

std::size_t lowBit(std::size_t i) { return i & (~i + 1); }

}  // namespace

bool SelectionSet::add(const SelectionMember& m) {
    if (!where_.emplace(keyOf(m.ent), members_.size()).second) return false;
    members_.push_back(m);
    gone_.push_back(0);
    if (treeMade_) {
        // The new place's range (n - lowBit(n), n] holds it and the places of that range before it.
        const std::size_t n = members_.size();
        std::size_t below = 0;
        for (std::size_t i = n - 1; i > n - lowBit(n); i -= lowBit(i)) below += tree_[i];
        tree_.push_back(below + 1);
    }
    return true;
}

bool SelectionSet::remove(const ads_name ent) {
    auto it = where_.find(keyOf(ent));
    if (it == where_.end()) return false;
    const std::size_t place = it->second;
    where_.erase(it);
    gone_[place] = 1;
    ++holes_;
    if (treeMade_) treeAdd(place, -1);
    if (holes_ * 2 > members_.size()) closeHoles();
    return true;
}

const SelectionMember& SelectionSet::at(std::size_t i) const {
    if (holes_ == 0) return members_[i];
    if (!treeMade_) buildTree();
    // The place holding the (i + 1)-th member: the smallest whose count from the start is i + 1.
    const std::size_t n = members_.size();
    std::size_t step = 1;
    while (step * 2 <= n) step *= 2;
    std::size_t place = 0, left = i + 1;
    for (; step > 0; step /= 2) {
        if (place + step <= n && tree_[place + step] < left) {
            place += step;
            left -= tree_[place];
        }
    }
    return members_[place];
}

void SelectionSet::closeHoles() {
    std::vector<SelectionMember> kept;
    kept.reserve(size());
    forEach([&](const SelectionMember& m) { kept.push_back(m); });
    members_ = std::move(kept);
    gone_.assign(members_.size(), 0);
    holes_ = 0;
    where_.clear();
    for (std::size_t k = 0; k < members_.size(); ++k) where_.emplace(keyOf(members_[k].ent), k);
    tree_.clear();
    treeMade_ = false;
}

void SelectionSet::buildTree() const {
    const std::size_t n = members_.size();
    tree_.assign(n + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) {
        tree_[i] += gone_[i - 1] ? 0 : 1;
        if (const std::size_t up = i + lowBit(i); up <= n) tree_[up] += tree_[i];
    }
    treeMade_ = true;
}

void SelectionSet::treeAdd(std::size_t place, int by) const {
    for (std::size_t i = place + 1; i < tree_.size(); i += lowBit(i)) tree_[i] += static_cast<std::size_t>(by);
}

}  // namespace ed
