/*
 * Builds component names from C++ type information and a shared counter, and dotted paths from the
 * display tree. A type name is demangled, rewritten with dots between namespaces and "::" before
 * the class, then cut at that "::" and followed by a number. The counter lives in DoroZO, so each
 * number drawn here advances it for the names that follow.
 */
#include "NameUtil.h"

#include "ui/DoroZO.h"
#include "ui/core/IUIComponent.h"
#include "platform/display/DisplayObjectContainer.h"

#include <QHash>
#include <typeindex>

#include <QStringList>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace pexo::util {

QString NameUtil::createUniqueNameForClass(const QString& qualifiedName)
{
    return nameWithNumber(getUnqualifiedClassName(qualifiedName), nextInstanceNumber());
}

qint32 NameUtil::nextInstanceNumber() { return ++DoroZO::instanceCounter; }

QString NameUtil::nameWithNumber(const QString& unqualifiedName, qint32 number)
{
    QString name = unqualifiedName;
    // A digit at the end would run into the number: "Button2" with 12 becomes "Button2_12", not
    // "Button212".
    if (!name.isEmpty() && name.back() >= QLatin1Char('0') && name.back() <= QLatin1Char('9'))
        name += QLatin1Char('_');
    return name + QString::number(number);
}

QString NameUtil::unqualifiedClassName(const std::type_info& type)
{
    static QHash<std::type_index, QString> cache;
    auto it = cache.constFind(std::type_index(type));
    if (it != cache.constEnd())
        return *it;
    const QString name = getUnqualifiedClassName(qualifiedClassName(type));
    cache.insert(std::type_index(type), name);
    return name;
}

platform::core::MaybeText NameUtil::displayObjectToString(const platform::display::DisplayObject* displayObject)
{
    QStringList names;
    // Climbs from the object to its ancestors and prepends, so the outermost name ends up first.
    for (const platform::display::DisplayObject* o = displayObject; o; o = o->parent()) {
        if (o->asStage())
            break;
        const platform::display::DisplayObject* up = o->parent();
        if (up && up->asStage())
            break; // the object directly on the stage is left out
        if (const auto* component = dynamic_cast<const core::IUIComponent*>(o))
            names.prepend(component->name());
        else
            names.prepend(o->name());
    }
    if (names.isEmpty())
        return std::nullopt;
    return names.join(QLatin1Char('.'));
}

QString NameUtil::getUnqualifiedClassName(const QString& qualifiedName)
{
    // The first "::" is the one before the class; later ones can sit inside template arguments and
    // stay in the name.
    const qsizetype at = qualifiedName.indexOf(QLatin1String("::"));
    return at < 0 ? qualifiedName : qualifiedName.mid(at + 2);
}

QString NameUtil::qualifiedClassName(const std::type_info& type)
{
    int status = 0;
    // The demangled text comes from malloc, so free releases it; when demangling fails, the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    QString full = status == 0 && demangled ? QString::fromUtf8(demangled.get()) : QString::fromUtf8(type.name());
    // Template arguments would hold "::" of their own; only the outer name is split.
    const qsizetype angle = full.indexOf(QLatin1Char('<'));
    const QString head = angle < 0 ? full : full.left(angle);
    const qsizetype last = head.lastIndexOf(QLatin1String("::"));
    if (last < 0)
        return full;
    QString packagePart = head.left(last);
    packagePart.replace(QLatin1String("::"), QLatin1String("."));
    // For "a::b::List<c::D>" the head is "a::b::List", its last "::" stands at 4, and the result
    // is "a.b::List<c::D>".
    return packagePart + QLatin1String("::") + full.mid(last + 2);
}

} // namespace pexo::util
