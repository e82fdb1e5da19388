#pragma once
// Internal to the encoders: how a deep write gives up (nesting past the limit). Caught at every
// public entry point and turned into an AmfResult; it never leaves the codec.
#include <QString>

namespace platform::amf {

struct AmfEncodeFailure {
    QString message;
};

} // namespace platform::amf
