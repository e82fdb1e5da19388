/*
 * Describes one printer as optional text plus a plain flag, with one field list serving both the
 * class and its definition.
 */
#pragma once
// A printer of the catering system.
#include "OperationInfo.h"

// Available is a bool while the other entries are MaybeText, so it has no absent state and reads
// as either true or false. The numbered set entries start at 0 and run to 6, seven in all, whereas
// printer1 starts at 1.
#define ORVALEN_POSPRINTER_FIELDS(F)       \
    F(MaybeText, code, Code)               \
    F(MaybeText, descript, Descript)       \
    F(MaybeText, descriptEn, DescriptEn)   \
    F(MaybeText, ipAddr, IpAddr)           \
    F(MaybeText, printMode, PrintMode)     \
    F(MaybeText, printerType, PrinterType) \
    F(MaybeText, printServer, PrintServer) \
    F(MaybeText, dishChk, DishChk)         \
    F(MaybeText, sta, Sta)                 \
    F(MaybeText, osta, Osta)               \
    F(MaybeText, valueSta, ValueSta)       \
    F(MaybeText, printer1, Printer1)       \
    F(MaybeText, set0, Set0)               \
    F(MaybeText, set1, Set1)               \
    F(MaybeText, set2, Set2)               \
    F(MaybeText, set3, Set3)               \
    F(MaybeText, set4, Set4)               \
    F(MaybeText, set5, Set5)               \
    F(MaybeText, set6, Set6)               \
    F(MaybeText, serverCode, ServerCode)   \
    F(bool, available, Available)

namespace orvalen::entity {

class PosPrinter : public OperationInfo {
    ORVALEN_RECORD(PosPrinter, OperationInfo, ORVALEN_POSPRINTER_FIELDS)
};

} // namespace orvalen::entity
