// A member's values declared once: one record per member kind, and one list of its items, each
// {where it stands in the positional record a part hands to the part below, the record's member,
// the column of the member's table it is read from}. ReadData walks the list from the table's row;
// the hand-over (GetLowerInterface) and its reading back (SetUpperInterface) walk it over the
// positional record, so the list of fields is written in one place, as the drawing's records of
// draw/record_layout.h are.
//
//   const values::Item<PierCap1Values, PierCap1Row> items[] = {
//       {0, &PierCap1Values::CapLength, &PierCap1Row::L}, ..., {11, &PierCap1Values::CapGradient}};
//   values::FromRow(row, items, cap);              // ReadData
//   values::Put(cap, items, out->CapValues, out->CapText);  // GetLowerInterface
//   values::Get(record.CapValues, record.CapText, items, cap);  // SetUpperInterface
//
// An item without a column (a cap's skew and crossfall) is not in the table: ReadData sets it from
// the placement. A member's one text (a cap's shape) travels beside the numbers; its index is the
// place the numbers leave free for it, -1 where they leave none.
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <type_traits>
#include "platform/mfc/cstring.h"

namespace values {

template <class Values, class Row>
struct Item {
    // A number member, read from a number column.
    Item(int index, double Values::*member, double Row::*column = nullptr)
        : index(index), member(Erased(member)), column(Erased(column)), get(&Get<double>), set(&Set<double>),
          fromRow(column ? &FromColumn<double, double> : nullptr) {}
    // A count, read from a count column; handed on as a number.
    Item(int index, int Values::*member, int Row::*column = nullptr)
        : index(index), member(Erased(member)), column(Erased(column)), get(&Get<int>), set(&Set<int>),
          fromRow(column ? &FromColumn<int, int> : nullptr) {}
    // One element of an array member (a table's values kept by their column numbers).
    template <std::size_t N>
    Item(int index, std::array<double, N> Values::*array, std::size_t element, double Row::*column = nullptr)
        : index(index), member(Erased(array)), column(Erased(column)), element(element), get(&GetElement<N>),
          set(&SetElement<N>), fromRow(column ? &ElementFromColumn<N> : nullptr) {}
    // One element of an array member read from a count column (a footing's step count kept with
    // its sizes).
    template <std::size_t N>
    Item(int index, std::array<double, N> Values::*array, std::size_t element, int Row::*column)
        : index(index), member(Erased(array)), column(Erased(column)), element(element), get(&GetElement<N>),
          set(&SetElement<N>), fromRow(&ElementFromCountColumn<N>) {}
    // The member's text.
    Item(int index, CString Values::*text, CString Row::*textColumn)
        : index(index), text(text), textColumn(textColumn) {}

    int index;
    char Values::*member = nullptr;
    char Row::*column = nullptr;
    std::size_t element = 0;
    double (*get)(const Item&, const Values&) = nullptr;  // null for the text
    void (*set)(const Item&, Values&, double) = nullptr;
    void (*fromRow)(const Item&, const Row&, Values&) = nullptr;  // null: not in the table
    CString Values::*text = nullptr;
    CString Row::*textColumn = nullptr;

private:
    template <class M, class C>
    static char C::*Erased(M C::*member) { return reinterpret_cast<char C::*>(member); }
    template <class T>
    static T& Member(const Item& item, Values& values) { return values.*reinterpret_cast<T Values::*>(item.member); }
    template <class T>
    static double Get(const Item& item, const Values& values) {
        return Member<T>(item, const_cast<Values&>(values));
    }
    template <class T>
    static void Set(const Item& item, Values& values, double v) { Member<T>(item, values) = static_cast<T>(v); }
    template <class T, class C>
    static void FromColumn(const Item& item, const Row& row, Values& values) {
        Member<T>(item, values) = row.*reinterpret_cast<C Row::*>(item.column);
    }
    template <std::size_t N>
    static double GetElement(const Item& item, const Values& values) {
        return Member<std::array<double, N>>(item, const_cast<Values&>(values))[item.element];
    }
    template <std::size_t N>
    static void SetElement(const Item& item, Values& values, double v) {
        Member<std::array<double, N>>(item, values)[item.element] = v;
    }
    template <std::size_t N>
    static void ElementFromColumn(const Item& item, const Row& row, Values& values) {
        Member<std::array<double, N>>(item, values)[item.element] = row.*reinterpret_cast<double Row::*>(item.column);
    }
    template <std::size_t N>
    static void ElementFromCountColumn(const Item& item, const Row& row, Values& values) {
        Member<std::array<double, N>>(item, values)[item.element] = row.*reinterpret_cast<int Row::*>(item.column);
    }
};

// The values the table's row holds. A layout is a span or an array of the record's items.
template <class Layout, class Values, class Row>
void FromRow(const Row& row, const Layout& layout, Values& values) {
    for (const auto& item : layout) {
        if (item.text)
            values.*item.text = row.*item.textColumn;
        else if (item.fromRow)
            item.fromRow(item, row, values);
    }
}

// The positional record handed to the part below: the numbers at their indexes, the text beside them.
template <class Layout, class Values, std::size_t N>
void Put(const Values& values, const Layout& layout, std::array<double, N>& numbers, CString& text) {
    for (const auto& item : layout) {
        if (item.text)
            text = values.*item.text;
        else
            numbers.at(static_cast<std::size_t>(item.index)) = item.get(item, values);
    }
}

// The values back from a positional record.
template <class Layout, class Values, std::size_t N>
void Get(const std::array<double, N>& numbers, const CString& text, const Layout& layout, Values& values) {
    for (const auto& item : layout) {
        if (item.text)
            values.*item.text = text;
        else
            item.set(item, values, numbers.at(static_cast<std::size_t>(item.index)));
    }
}

// The same for a record that carries no text.
template <class Layout, class Values, std::size_t N>
void Put(const Values& values, const Layout& layout, std::array<double, N>& numbers) {
    CString none;
    Put(values, layout, numbers, none);
}
template <class Layout, class Values, std::size_t N>
void Get(const std::array<double, N>& numbers, const Layout& layout, Values& values) {
    Get(numbers, CString(), layout, values);
}

}  // namespace values
