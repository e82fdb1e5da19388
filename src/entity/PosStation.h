/*
 * Describes a station by text values, without links to outlet or printer objects, so code that
 * needs those objects has to look them up. The class and its source file expand the same field
 * list.
 */
#pragma once
// An ordering station with its outlets and printers.
#include "OperationInfo.h"

// Pccodes and printers are single text values, not containers, and stand beside the separate
// pccode and printer1 to printer5. Nothing here keeps the plural and the single fields in step, so
// code that changes one has to consider the others.
#define ORVALEN_POSSTATION_FIELDS(F)         \
    F(MaybeText, code, Code)                 \
    F(MaybeText, descript, Descript)         \
    F(MaybeText, descriptEn, DescriptEn)     \
    F(MaybeText, pccodes, Pccodes)           \
    F(MaybeText, pccode, Pccode)             \
    F(MaybeText, printers, Printers)         \
    F(MaybeText, tag, Tag)                   \
    F(MaybeText, tag1, Tag1)                 \
    F(MaybeText, tag2, Tag2)                 \
    F(MaybeText, tag3, Tag3)                 \
    F(MaybeText, tag4, Tag4)                 \
    F(MaybeText, tag5, Tag5)                 \
    F(MaybeText, billprinter, Billprinter)   \
    F(MaybeText, localprinter, Localprinter) \
    F(MaybeText, printer1, Printer1)         \
    F(MaybeText, printer2, Printer2)         \
    F(MaybeText, printer3, Printer3)         \
    F(MaybeText, printer4, Printer4)         \
    F(MaybeText, printer5, Printer5)         \
    F(MaybeText, listOrder, ListOrder)       \
    F(MaybeText, isHalt, IsHalt)             \
    F(MaybeText, isGroup, IsGroup)           \
    F(MaybeText, groupCode, GroupCode)       \
    F(MaybeText, codeType, CodeType)

namespace orvalen::entity {

class PosStation : public OperationInfo {
    ORVALEN_RECORD(PosStation, OperationInfo, ORVALEN_POSSTATION_FIELDS)
};

} // namespace orvalen::entity
