// The U-abutment footing placeholders.
#include "substructure/foundations/u_abutment_footings.h"

CUAbutmentFootingPlaceholder::CUAbutmentFootingPlaceholder(int pierNumber, const PierPlacement& placement, int kind,
                                                           int payloadWords)
    : CFoundationDrawer(pierNumber, placement), Kind(kind), PayloadWords(payloadWords) {}

void CUAbutmentFootingPlaceholder::SetUpperInterface(const FoundationInterface& record) {
    for (int i = 0; i < PayloadWords; ++i) Payload[i] = record.FoundationValues[i];
}

FoundationInterface* CUAbutmentFootingPlaceholder::GetLowerInterface(FoundationInterface* out, int* pierOut) {
    *out = FoundationInterface{};
    out->FoundationKind = Kind;
    for (int i = 0; i < PayloadWords; ++i) out->FoundationValues[i] = Payload[i];
    if (pierOut) *pierOut = PierNumber;
    return out;
}
