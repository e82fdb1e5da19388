#include "RecordCatalog.h"

#include "Record.h"

#include <algorithm>

// One line per record class. Classes with a wire name stand in the order in which they are
// registered; the ones that travel as plain objects follow.
#include "BaseEntity.h"
#include "EntityInfo.h"
#include "OperationInfo.h"
#include "PosIp.h"

namespace orvalen::entity {

namespace {
using DescriptorOf = const RecordDescriptor& (*)();

const DescriptorOf kClasses[] = {
    // ---- registered under their wire names, in order
    &PosIp::descriptor,
    // ---- plain objects on the wire
    &BaseEntity::descriptor,
    &EntityInfo::descriptor,
    &OperationInfo::descriptor,
};
} // namespace

const std::vector<const RecordDescriptor*>& RecordCatalog::all()
{
    static const std::vector<const RecordDescriptor*> list = [] {
        std::vector<const RecordDescriptor*> out;
        for (DescriptorOf d : kClasses)
            out.push_back(&d());
        std::stable_partition(out.begin(), out.end(), [](const RecordDescriptor* d) { return !d->wireName().isEmpty(); });
        return out;
    }();
    return list;
}

const RecordDescriptor* RecordCatalog::byWireName(const QString& wireName)
{
    if (wireName.isEmpty())
        return nullptr;
    for (const RecordDescriptor* d : all())
        if (d->wireName() == wireName)
            return d;
    return nullptr;
}

const RecordDescriptor* RecordCatalog::byClassName(const QString& className)
{
    for (const RecordDescriptor* d : all())
        if (d->className() == className)
            return d;
    return nullptr;
}

void RecordCatalog::registerWireClasses(platform::core::TypeRegistry& registry)
{
    for (const RecordDescriptor* d : all()) {
        if (d->wireName().isEmpty())
            continue;
        registry.registerClass(d->wireName(), [d]() -> std::shared_ptr<platform::core::TypedObject> { return d->create(); });
    }
}

} // namespace orvalen::entity
