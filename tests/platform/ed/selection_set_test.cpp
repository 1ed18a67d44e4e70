// A selection set's members: each entity once, in the order added, through adds and deletes that
// leave holes, close them up, and ask for member i in between.
#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <vector>
#include "platform/ed/selection_set.h"

namespace {

ed::SelectionMember member(long handle, long database = 7) {
    ed::SelectionMember m;
    m.ent[0] = handle;
    m.ent[1] = database;
    return m;
}

// The set against a plain list doing the same: size, contains and member i, every one of them.
void expectSame(const ed::SelectionSet& set, const std::vector<long>& want) {
    ASSERT_EQ(set.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(set.at(i).ent[0], want[i]) << "member " << i;
        ads_name e = {want[i], 7};
        ASSERT_TRUE(set.contains(e));
    }
    std::vector<long> walked;
    set.forEach([&](const ed::SelectionMember& m) { walked.push_back(m.ent[0]); });
    EXPECT_EQ(walked, want);
}

TEST(SelectionSet, AnEntityIsAddedOnceAndFoundByBothWordsOfItsName) {
    ed::SelectionSet set;
    EXPECT_TRUE(set.add(member(5)));
    EXPECT_FALSE(set.add(member(5)));
    EXPECT_TRUE(set.add(member(5, 8)));  // the same handle in another drawing is another entity
    ads_name other = {5, 9};
    EXPECT_FALSE(set.contains(other));
    EXPECT_FALSE(set.remove(other));
    EXPECT_EQ(set.size(), 2u);
}

// Deletes at the front, the back and between, few (member i then found through the count of places)
// and many (the holes closed up), and adds after them: the order stays the order of adding.
TEST(SelectionSet, KeepsTheOrderOfAddingThroughDeletes) {
    const struct Case {
        const char* name;
        int members;
        std::vector<int> deleted;  // places in the set as it was made
    } cases[] = {
        {"front", 10, {0}},
        {"back", 10, {9}},
        {"between, asked between", 17, {3, 8, 11}},
        {"more than half: closed up", 12, {0, 1, 2, 4, 5, 7, 9}},
        {"every one", 6, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ed::SelectionSet set;
        std::vector<long> want;
        for (int k = 0; k < c.members; ++k) {
            set.add(member(100 + k));
            want.push_back(100 + k);
        }
        for (int place : c.deleted) {
            ads_name e = {100 + place, 7};
            EXPECT_TRUE(set.remove(e));
            EXPECT_FALSE(set.remove(e));
            want.erase(std::find(want.begin(), want.end(), 100 + place));
            expectSame(set, want);
        }
        for (long k : {500L, 501L, 100L + c.deleted.front()}) {
            EXPECT_TRUE(set.add(member(k)));
            want.push_back(k);
            expectSame(set, want);
        }
    }
}

// Adds, deletes and lookups mixed at random against the plain list.
TEST(SelectionSet, MixedAddsAndDeletesMatchAPlainList) {
    std::mt19937 random(1234);
    ed::SelectionSet set;
    std::vector<long> want;
    for (int step = 0; step < 3000; ++step) {
        const long handle = static_cast<long>(random() % 200);
        ads_name e = {handle, 7};
        const bool there = std::find(want.begin(), want.end(), handle) != want.end();
        if (random() % 3 == 0) {
            ASSERT_EQ(set.remove(e), there);
            if (there) want.erase(std::find(want.begin(), want.end(), handle));
        } else {
            ASSERT_EQ(set.add(member(handle)), !there);
            if (!there) want.push_back(handle);
        }
        if (!want.empty()) {
            const std::size_t i = random() % want.size();
            ASSERT_EQ(set.at(i).ent[0], want[i]) << "step " << step;
        }
    }
    expectSame(set, want);
}

}  // namespace
