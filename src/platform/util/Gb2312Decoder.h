#pragma once
// Decodes text in the Chinese GB2312 code page as it arrives in pieces: a two-byte character
// split across two pieces is held back and completed by the next one, never broken. Decoding
// goes through the system's ICU converters; the GBK table is used, which holds GB2312 whole and
// also reads the code page 936 extensions that Windows programs write. Undecodable bytes
// become U+FFFD.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>

namespace platform::util {

class Gb2312Decoder {
public:
    Gb2312Decoder();

    // False when no GB2312 converter is available (then decode gives U+FFFD for every byte).
    bool isValid() const { return _decoder.isValid(); }

    QString decode(const QByteArray& piece);
    // Ends the stream: a held-back half character becomes U+FFFD.
    QString finish();
    void reset();

    static QString decodeAll(const QByteArray& bytes);

private:
    QStringDecoder _decoder;
    bool _pendingLead = false;  // the last byte seen opened a two-byte character
};

} // namespace platform::util
