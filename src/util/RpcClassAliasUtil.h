#pragma once
// Registers the wire class names under which records cross the wire and the local AMF
// encodings. The main view calls init() once it has been created, before the first remote
// call; calling it again registers the same pairs again and changes nothing.
//
// Order: the remoting client's own message and collection classes (the codec knows those by
// itself), then the table and column descriptions of the local mapper (the local-data layer
// installs them through registerLocalClasses, since they live above this layer), then every
// record of the domain model that has a wire name, in the model's order.
#include "platform/core/TypedObject.h"

#include <functional>

namespace orvalen::util {

class RpcClassAliasUtil {
public:
    RpcClassAliasUtil() = delete;

    using Registration = std::function<void(platform::core::TypeRegistry&)>;
    static inline Registration registerLocalClasses;

    static void init();
};

} // namespace orvalen::util
