#include "RpcClassAliasUtil.h"

#include "entity/RecordCatalog.h"

namespace orvalen::util {

void RpcClassAliasUtil::init()
{
    auto& registry = platform::core::TypeRegistry::instance();
    if (registerLocalClasses)
        registerLocalClasses(registry);
    entity::RecordCatalog::registerWireClasses(registry);
}

} // namespace orvalen::util
