#pragma once
// The state of a scan payment made through an interface; most names travel in lower case with
// underscores.
#include "entity/Record.h"

#define ORVALEN_POSINTERFACESCANDTO_FIELDS(F)    \
    F(MaybeText, hotel_out_id, Hotel_out_id)     \
    F(MaybeText, master_id, Master_id)           \
    F(MaybeText, rsv_no, Rsv_no)                 \
    F(MaybeText, descript, Descript)             \
    F(MaybeText, scan_channel, Scan_channel)     \
    F(MaybeText, fee, Fee)                       \
    F(MaybeText, trade_no, Trade_no)             \
    F(MaybeText, refund_id, Refund_id)           \
    F(MaybeText, pay_status, Pay_status)         \
    F(MaybeText, account_status, Account_status) \
    F(MaybeText, scanPayId, ScanPayId)           \
    F(MaybeText, empno, Empno)

namespace orvalen::dto {

using entity::MaybeText;

class POSInterfaceScanDto : public entity::Record {
    ORVALEN_RECORD(POSInterfaceScanDto, entity::Record, ORVALEN_POSINTERFACESCANDTO_FIELDS)
};

} // namespace orvalen::dto
