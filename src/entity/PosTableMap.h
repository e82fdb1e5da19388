#pragma once
// One table on a table map, as the table-map query answers it. It has no key of its own and
// declares the hotel pair itself.
#include "BaseEntity.h"

#define ORVALEN_POSTABLEMAP_FIELDS(F)              \
    F(MaybeText, hotelGroupId, HotelGroupId, "0")  \
    F(MaybeText, hotelId, HotelId, "0")            \
    F(MaybeText, pccode, Pccode)                   \
    F(MaybeText, pccodeDescript, PccodeDescript)   \
    F(MaybeText, type, Type)                       \
    F(MaybeText, typeDescript, TypeDescript)       \
    F(MaybeText, code, Code)                       \
    F(MaybeText, tableDescript, TableDescript)     \
    F(MaybeText, sta, Sta)                         \
    F(MaybeText, staDesc, StaDesc)                 \
    F(MaybeText, accnt, Accnt)                     \
    F(MaybeText, masterExtra, MasterExtra)         \
    F(MaybeText, pcrec, Pcrec)                     \
    F(MaybeText, tblchk, Tblchk)                   \
    F(MaybeText, base, Base)                       \
    F(MaybeText, serverCode, ServerCode)           \
    F(double, gsts, Gsts)                          \
    F(MaybeText, isTimeOut, IsTimeOut)             \
    F(MaybeText, isWechat, IsWechat)               \
    F(MaybeText, isMember, IsMember)               \
    F(MaybeText, tableDescriptEn, TableDescriptEn) \
    F(double, inumber, Inumber)                    \
    F(MaybeText, charge, Charge)

namespace orvalen::entity {

class PosTableMap : public BaseEntity {
    ORVALEN_RECORD(PosTableMap, BaseEntity, ORVALEN_POSTABLEMAP_FIELDS)

public:
    // What a tile shows. The server sends "0", "1" and "2"; the tile compares `sta` as a
    // number, so "0", " 0" and "0.0" are free, and anything that is neither 0 nor 1 (an
    // absent state, a letter) counts as occupied.
    enum class TableState { Free, Reserved, Occupied };
    TableState tableState() const;
    static TableState tableStateOf(const MaybeText& sta);
};

} // namespace orvalen::entity
