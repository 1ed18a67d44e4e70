// The U-abutment footing placeholders.
#include "substructure/foundations/u_abutment_footings.h"

#include "substructure/foundations/foundation_values.h"

// The footings' values by column, each {its place in f, member, column}; they are not handed on.
std::span<const UAbutmentFootingValues::SteppedLayout> UAbutmentFootingValues::SteppedItems() {
    using V = UAbutmentFootingValues;
    using R = UAbutmentSteppedFootingRow;
    // Static, since the returned span only points at the array. The count n takes place 1, where
    // the toe slab has f1, so f2 to f5 keep matching places; place 0 is not filled.
    static const SteppedLayout items[] = {
        {1, &V::f, 1, &R::n}, {2, &V::f, 2, &R::f2}, {3, &V::f, 3, &R::f3}, {4, &V::f, 4, &R::f4}, {5, &V::f, 5, &R::f5},
    };
    return items;
}

std::span<const UAbutmentFootingValues::ToeSlabLayout> UAbutmentFootingValues::ToeSlabItems() {
    using V = UAbutmentFootingValues;
    using R = UAbutmentToeSlabFootingRow;
    static const ToeSlabLayout items[] = {
        {1, &V::f, 1, &R::f1}, {2, &V::f, 2, &R::f2}, {3, &V::f, 3, &R::f3},
        {4, &V::f, 4, &R::f4}, {5, &V::f, 5, &R::f5}, {6, &V::f, 6, &R::f6},
    };
    return items;
}

// payloadWords must not exceed the 12 places of Payload, as the copy loops do not check it; the
// derived classes pass 10 and 12.
CUAbutmentFootingPlaceholder::CUAbutmentFootingPlaceholder(int pierNumber, const PierPlacement& placement, int kind,
                                                           int payloadWords)
    : CFoundationDrawer(pierNumber, placement), Kind(kind), PayloadWords(payloadWords) {}

void CUAbutmentFootingPlaceholder::SetUpperInterface(const FoundationInterface& record) {
    for (int i = 0; i < PayloadWords; ++i) Payload[i] = record.FoundationValues[i];
}

// out must be valid because it is written unconditionally, while pierOut may be null. Clearing the
// record first leaves values beyond PayloadWords at their defaults instead of keeping the caller's
// old ones.
FoundationInterface* CUAbutmentFootingPlaceholder::GetLowerInterface(FoundationInterface* out, int* pierOut) {
    *out = FoundationInterface{};
    out->FoundationKind = Kind;
    for (int i = 0; i < PayloadWords; ++i) out->FoundationValues[i] = Payload[i];
    if (pierOut) *pierOut = PierNumber;
    return out;
}
