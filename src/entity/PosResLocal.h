/*
 * Holds a local reservation in a shorter field list than PosRes, with gsts and children as whole
 * numbers where that record has text. The class and its source file expand the same list.
 */
#pragma once
// A local reservation that carries order lines of its own.
#include "OperationInfo.h"

// Gsts, children and lastnum are qint32 and so have no absent state: a 0 cannot show whether
// anyone entered it. The MaybeText and MaybeDate entries can be absent instead.
#define ORVALEN_POSRESLOCAL_FIELDS(F)      \
    F(MaybeText, accnt, Accnt)             \
    F(MaybeText, masterAccnt, MasterAccnt) \
    F(MaybeText, resName, ResName)         \
    F(MaybeDate, resDate, ResDate)         \
    F(MaybeText, pccode, Pccode)           \
    F(MaybeText, shift, Shift)             \
    F(MaybeText, empid, Empid)             \
    F(MaybeText, sta, Sta)                 \
    F(MaybeText, osta, Osta)               \
    F(MaybeDate, bizDate, BizDate)         \
    F(MaybeText, tableType, TableType)     \
    F(MaybeText, tableno, Tableno)         \
    F(MaybeText, exttableno, Exttableno)   \
    F(qint32, gsts, Gsts)                  \
    F(qint32, children, Children)          \
    F(MaybeText, market, Market)           \
    F(MaybeText, source, Source)           \
    F(MaybeText, saleid, Saleid)           \
    F(MaybeText, saleinfo, Saleinfo)       \
    F(MaybeText, phone, Phone)             \
    F(MaybeText, extra, Extra)             \
    F(MaybeText, info, Info)               \
    F(qint32, lastnum, Lastnum)

namespace orvalen::entity {

class PosResLocal : public OperationInfo {
    ORVALEN_RECORD(PosResLocal, OperationInfo, ORVALEN_POSRESLOCAL_FIELDS)
};

} // namespace orvalen::entity
