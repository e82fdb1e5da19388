#pragma once
// A hotel to which a bill can be transferred at check-out, with the transaction codes of its
// property-management and receivables sides.
#include "OperationInfo.h"

#define ORVALEN_POSHOTELTRANSFER_FIELDS(F)                       \
    F(MaybeText, transferHotelGroupId, TransferHotelGroupId)     \
    F(MaybeText, transferHotelId, TransferHotelId)               \
    F(MaybeText, transactionPmsCode, TransactionPmsCode)         \
    F(MaybeText, transactionPmsDescript, TransactionPmsDescript) \
    F(MaybeText, transferServerIp, TransferServerIp)             \
    F(MaybeText, transactionArCode, TransactionArCode)           \
    F(MaybeText, transactionArDescript, TransactionArDescript)   \
    F(MaybeText, transferHotelCode, TransferHotelCode)           \
    F(MaybeText, transferHotelDescript, TransferHotelDescript)

namespace orvalen::entity {

class PosHotelTransfer : public OperationInfo {
    ORVALEN_RECORD(PosHotelTransfer, OperationInfo, ORVALEN_POSHOTELTRANSFER_FIELDS)
};

} // namespace orvalen::entity
