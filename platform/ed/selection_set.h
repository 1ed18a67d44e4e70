// The members of one selection set, in the order they were added, each entity once. Adding, finding
// and deleting a member take about constant time however large the set (an index from entity name
// to place beside the order), and so does asking for member i while nothing was deleted; after a
// delete the places still held are counted in a tree, so member i is found in log time, and the
// holes are closed up once they are half the set. A window round 400,000 entities thus fills its set
// in linear time, where looking each one up in all those before it took hours.
#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>
#include "platform/db/resbuf.h"
#include "platform/ge/point.h"

namespace ed {

struct SelectionMember {
    ads_name ent = {0, 0};
    int method = 0;  // 1 pick, 2 window, 3 crossing, 4 fence, 0 otherwise (acedSSNameX)
    int marker = 0;
    bool picked = false;
    AcGePoint3d pick;
};

class SelectionSet {
public:
    // False, and no change, when the member's entity is in the set.
    bool add(const SelectionMember& m);
    bool contains(const ads_name ent) const { return where_.count(keyOf(ent)) != 0; }
    // False when the entity is not in the set.
    bool remove(const ads_name ent);
    std::size_t size() const { return members_.size() - holes_; }
    bool empty() const { return size() == 0; }
    // Member i in the set's order (i < size()).
    const SelectionMember& at(std::size_t i) const;
    // Every member in order.
    template <class F>
    void forEach(F f) const {
        for (std::size_t k = 0; k < members_.size(); ++k)
            if (!gone_[k]) f(members_[k]);
    }

private:
    struct Key {
        long handle, database;
        bool operator==(const Key& o) const { return handle == o.handle && database == o.database; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<long>()(k.handle) ^ (std::hash<long>()(k.database) * 0x9e3779b97f4a7c15ULL);
        }
    };
    static Key keyOf(const ads_name ent) { return {ent[0], ent[1]}; }
    void closeHoles();
    void buildTree() const;
    void treeAdd(std::size_t place, int by) const;

    std::vector<SelectionMember> members_;
    std::vector<char> gone_;  // a member deleted: its place is a hole
    std::size_t holes_ = 0;
    std::unordered_map<Key, std::size_t, KeyHash> where_;
    // How many members each range of places holds (a Fenwick tree over the places, 1-based); made
    // when member i is first asked for after a delete, kept up by later adds and deletes.
    mutable std::vector<std::size_t> tree_;
    mutable bool treeMade_ = false;
};

}  // namespace ed
