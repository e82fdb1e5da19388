#pragma once
// Names of components: the unqualified class name and a running counter (the twelfth
// component made, a Button, is "Button12"); and the dotted path of names that toString gives.
#include "platform/core/MaybeText.h"

#include <QString>
#include <typeinfo>

namespace platform::display { class DisplayObject; }

namespace pexo::util {

class NameUtil {
public:
    NameUtil() = delete;

    // Null for a null object; else the unqualified class name, "_" when that name ends in a
    // digit, then the next value of the instance counter.
    template <class T>
    static platform::core::MaybeText createUniqueName(const T* object)
    {
        if (!object)
            return std::nullopt;
        return createUniqueNameForClass(qualifiedClassName(typeid(*object)));
    }
    static QString createUniqueNameForClass(const QString& qualifiedName);

    // The two halves of createUniqueName, for components: a component takes its number when
    // it is constructed and spells its name from its most derived class once that exists.
    static qint32 nextInstanceNumber();
    static QString nameWithNumber(const QString& unqualifiedName, qint32 number);
    // The unqualified name of a C++ type, worked out once per type.
    static QString unqualifiedClassName(const std::type_info& type);

    // The names of the object and its ancestors, outermost first, joined by "."; the object
    // that sits directly on the stage is left out (for it the result is null).
    static platform::core::MaybeText displayObjectToString(const platform::display::DisplayObject* displayObject);

    // Everything up to and including the first "::" of a qualified class name removed.
    static QString getUnqualifiedClassName(const QString& qualifiedName);
    template <class T>
    static QString getUnqualifiedClassName(const T& object)
    {
        return getUnqualifiedClassName(qualifiedClassName(typeid(object)));
    }

    // A C++ type's name in the runtime's qualified form: the namespaces joined by "." and
    // "::" before the class ("pexo.component::Button"); a type outside any namespace is its
    // bare name.
    static QString qualifiedClassName(const std::type_info& type);
};

} // namespace pexo::util
