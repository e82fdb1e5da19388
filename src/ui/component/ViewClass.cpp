/*
 * Takes the name from the run-time type that of<T>() recorded.
 */
#include "ViewClass.h"

#include "ui/util/NameUtil.h"

namespace pexo::component {

QString ViewClass::name() const { return util::NameUtil::unqualifiedClassName(*_info); }

} // namespace pexo::component
