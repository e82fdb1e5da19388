#pragma once
// A QR code (as bytes and as a link) with its result, lifetime and owner. It derives from no base,
// so its hotel pair and creation time are its own and start absent.
#include "Record.h"

#define ORVALEN_QRCODERSDTO_FIELDS(F)            \
    F(qint32, resultCode, ResultCode)            \
    F(MaybeText, resultMessage, ResultMessage)   \
    F(qint32, expireSeconds, ExpireSeconds)      \
    F(qint32, sceneId, SceneId)                  \
    F(MaybeText, url, Url)                       \
    F(MaybeBytes, qrCodeByte, QrCodeByte)        \
    F(MaybeText, token, Token)                   \
    F(MaybeText, openId, OpenId)                 \
    F(MaybeText, userCode, UserCode)             \
    F(MaybeText, qrcodeId, QrcodeId)             \
    F(MaybeText, message, Message)               \
    F(Value, req, Req)                           \
    F(MaybeText, status, Status)                 \
    F(MaybeText, code, Code)                     \
    F(MaybeText, selectCashier, SelectCashier)   \
    F(MaybeText, hotelGroupCode, HotelGroupCode) \
    F(MaybeText, hotelCode, HotelCode)           \
    F(MaybeText, hotelGroupId, HotelGroupId)     \
    F(MaybeText, hotelId, HotelId)               \
    F(MaybeText, type, Type)                     \
    F(MaybeDate, createDatetime, CreateDatetime)

namespace orvalen::entity {

class QRCodeRSDto : public Record {
    ORVALEN_RECORD(QRCodeRSDto, Record, ORVALEN_QRCODERSDTO_FIELDS)
};

} // namespace orvalen::entity
