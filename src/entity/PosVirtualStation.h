/*
 * Declares a station record that adds codes, descriptions and printer fields to the operation
 * base. Its own fields are all optional text, listOrder included, and a printer that was not set
 * is absent, which is not the same as an empty text.
 */
#pragma once
// A virtual station of an outlet with its printers.
#include "OperationInfo.h"

// The order of this list fixes the own field numbers that the setters and the descriptor share.
#define ORVALEN_POSVIRTUALSTATION_FIELDS(F)  \
    F(MaybeText, code, Code)                 \
    F(MaybeText, descript, Descript)         \
    F(MaybeText, descriptEn, DescriptEn)     \
    F(MaybeText, pccode, Pccode)             \
    F(MaybeText, tag, Tag)                   \
    F(MaybeText, billprinter, Billprinter)   \
    F(MaybeText, localprinter, Localprinter) \
    F(MaybeText, printer1, Printer1)         \
    F(MaybeText, printer2, Printer2)         \
    F(MaybeText, printer3, Printer3)         \
    F(MaybeText, printer4, Printer4)         \
    F(MaybeText, printer5, Printer5)         \
    F(MaybeText, listOrder, ListOrder)       \
    F(MaybeText, isHalt, IsHalt)

namespace orvalen::entity {

class PosVirtualStation : public OperationInfo {
    ORVALEN_RECORD(PosVirtualStation, OperationInfo, ORVALEN_POSVIRTUALSTATION_FIELDS)
};

} // namespace orvalen::entity
