#include "Gb2312Decoder.h"

namespace platform::util {

namespace {
QStringDecoder makeDecoder()
{
    // Both are two-byte code pages, which the split tracking in decode() relies on.
    for (const char* name : {"GBK", "GB2312"}) {
        QStringDecoder d(name);
        if (d.isValid())
            return d;
    }
    return QStringDecoder();
}
} // namespace

Gb2312Decoder::Gb2312Decoder() : _decoder(makeDecoder()) {}

QString Gb2312Decoder::decode(const QByteArray& piece)
{
    // Track where characters end ourselves: the converter gives no way to flush a lone lead
    // byte at the end of the stream. Leads are 0x81-0xFE; a trail is 0x40-0xFE but not 0x7F;
    // a lead followed by anything else is bad and that byte starts afresh.
    for (char c : piece) {
        const auto b = static_cast<unsigned char>(c);
        if (_pendingLead && b >= 0x40 && b <= 0xFE && b != 0x7F) {
            _pendingLead = false;
            continue;
        }
        _pendingLead = b >= 0x81 && b <= 0xFE;
    }
    if (_decoder.isValid())
        return _decoder.decode(piece);
    return QString(piece.size(), QChar::ReplacementCharacter);
}

QString Gb2312Decoder::finish()
{
    const bool halfCharacter = _pendingLead;
    reset();
    return halfCharacter ? QString(QChar::ReplacementCharacter) : QString();
}

void Gb2312Decoder::reset()
{
    _decoder.resetState();
    _pendingLead = false;
}

QString Gb2312Decoder::decodeAll(const QByteArray& bytes)
{
    Gb2312Decoder d;
    QString out = d.decode(bytes);
    out += d.finish();
    return out;
}

} // namespace platform::util
