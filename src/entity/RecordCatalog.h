#pragma once
// Every record class of the model, found by wire or class name, and the one place that
// registers the wire class names with the typed-object registry of the AMF codec.
#include "RecordDescriptor.h"

#include "platform/core/TypedObject.h"

#include <vector>

namespace orvalen::entity {

class RecordCatalog {
public:
    RecordCatalog() = delete;

    // The classes with a wire name first, in the order of registration, then the others.
    static const std::vector<const RecordDescriptor*>& all();
    static const RecordDescriptor* byWireName(const QString& wireName);
    static const RecordDescriptor* byClassName(const QString& className);
    // Registers every class that has a wire name, in order; registering again changes nothing.
    static void registerWireClasses(platform::core::TypeRegistry& registry = platform::core::TypeRegistry::instance());
};

} // namespace orvalen::entity
