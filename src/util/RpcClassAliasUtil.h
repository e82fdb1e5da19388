#pragma once
// Registers the wire class names under which records cross the wire and the local AMF
// encodings. The main view calls init() once it has been created, before the first remote
// call; calling it again registers the same pairs again and changes nothing.
//
// Order: the remoting client's own message and collection classes (the codec knows those by
// itself), then the table and column descriptions of the local mapper, then every record of
// the domain model that has a wire name, in the model's order: 64 registrations in all.
#include "platform/core/TypedObject.h"

#include <QStringList>

namespace orvalen::util {

class RpcClassAliasUtil {
public:
    RpcClassAliasUtil() = delete;

    static void init();
    // The wire class names init() registers, in its order.
    static QStringList wireClassNames();
};

} // namespace orvalen::util
