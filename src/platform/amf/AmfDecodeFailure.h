#pragma once
// Internal to the decoders: how a deep read gives up. Caught at every public entry point and
// turned into an AmfResult; it never leaves the codec.
#include <QString>

namespace platform::amf {

struct AmfDecodeFailure {
    QString message;
    qsizetype offset;
};

} // namespace platform::amf
