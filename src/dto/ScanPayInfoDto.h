/*
 * Holds one scan payment as a flat record in which every field is an optional text, the amount
 * included.
 */
#pragma once
// One scan-to-pay transaction.
#include "entity/Record.h"

// No field has a starting value, so a new record has them all absent, which differs from present
// but empty. fee is text as well and needs converting before any arithmetic.
#define ORVALEN_SCANPAYINFODTO_FIELDS(F)           \
    F(MaybeText, errorCode, ErrorCode)             \
    F(MaybeText, errorMessage, ErrorMessage)       \
    F(MaybeText, scanChannel, ScanChannel)         \
    F(MaybeText, authCode, AuthCode)               \
    F(MaybeText, channelDescript, ChannelDescript) \
    F(MaybeText, pccode, Pccode)                   \
    F(MaybeText, pccodeDescript, PccodeDescript)   \
    F(MaybeText, masterId, MasterId)               \
    F(MaybeText, masterAccnt, MasterAccnt)         \
    F(MaybeText, fee, Fee)                         \
    F(MaybeText, hotelOutId, HotelOutId)           \
    F(MaybeText, tradeNo, TradeNo)                 \
    F(MaybeText, subTransMode, SubTransMode)       \
    F(MaybeText, terminalCode, TerminalCode)       \
    F(MaybeText, transMode, TransMode)             \
    F(MaybeText, subTransChannel, SubTransChannel) \
    F(MaybeText, tableno, Tableno)                 \
    F(MaybeText, payCode, PayCode)

namespace orvalen::dto {

using entity::MaybeText;

// Derives from Record rather than BaseEntity, so BaseEntity::appendJson would leave it out if it
// were nested in a record being rendered.
class ScanPayInfoDto : public entity::Record {
    ORVALEN_RECORD(ScanPayInfoDto, entity::Record, ORVALEN_SCANPAYINFODTO_FIELDS)
};

} // namespace orvalen::dto
