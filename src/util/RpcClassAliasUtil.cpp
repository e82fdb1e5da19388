/*
 * Fills the type registry with a factory per wire name, so that a decoder can create a record from
 * the name it reads. init() and wireClassNames() walk the same mapper list.
 */
#include "RpcClassAliasUtil.h"

#include "Column.h"
#include "IdColumn.h"
#include "Table.h"

#include "entity/RecordCatalog.h"

namespace orvalen::util {

namespace {
const std::vector<const entity::RecordDescriptor*>& mapperDescriptions()
{
    // This order is also the order of registration.
    static const std::vector<const entity::RecordDescriptor*> list = {&Table::descriptor(), &IdColumn::descriptor(),
                                                                       &Column::descriptor()};
    return list;
}
} // namespace

void RpcClassAliasUtil::init()
{
    auto& registry = platform::core::TypeRegistry::instance();
    // The factory keeps only the descriptor's pointer, so the descriptor must outlive the
    // registry's use of it.
    for (const entity::RecordDescriptor* d : mapperDescriptions())
        registry.registerClass(d->wireName(), [d]() -> std::shared_ptr<platform::core::TypedObject> { return d->create(); });
    entity::RecordCatalog::registerWireClasses(registry);
}

QStringList RpcClassAliasUtil::wireClassNames()
{
    QStringList names;
    for (const auto* d : mapperDescriptions())
        names << d->wireName();
    // Records without a wire name are left out.
    for (const auto* d : entity::RecordCatalog::all())
        if (!d->wireName().isEmpty())
            names << d->wireName();
    return names;
}

} // namespace orvalen::util
