#pragma once
// What a typed record offers to the code that moves records around without knowing their
// class: the AMF codec, JSON, SQL mapping. The domain model implements it from each record's
// field descriptor; nothing here lists fields.
#include "Value.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform::core {

class TypedObject : public std::enable_shared_from_this<TypedObject> {
public:
    virtual ~TypedObject() = default;
    // The wire class name ("com.orvalen.entity.PosOrder").
    virtual QString className() const = 0;
    // Sealed properties in declaration order, the base class's first.
    virtual QStringList propertyNames() const = 0;
    virtual Value getProperty(const QString& name) const = 0;
    // False when the record has no such property or the value cannot be converted.
    virtual bool setProperty(const QString& name, const Value& value) = 0;

    // Optional fast path for decoders that fill many records of one class: the position of a
    // property in propertyNames() (-1 when there is none), and setting by that position. The
    // defaults go through the names; a record type may override both to skip the name lookup.
    virtual int propertyIndex(const QString& name) const { return int(propertyNames().indexOf(name)); }
    virtual bool setPropertyAt(int index, Value value)
    {
        const QStringList names = propertyNames();
        return index >= 0 && index < names.size() && setProperty(names[index], value);
    }
};

// Wire class names to factories. The domain model registers its records here once; the AMF
// decoder asks it for an instance of an alias and falls back to a generic Object.
class TypeRegistry {
public:
    using Factory = std::function<std::shared_ptr<TypedObject>()>;

    static TypeRegistry& instance();

    void registerClass(const QString& alias, Factory factory);
    bool contains(const QString& alias) const;
    std::shared_ptr<TypedObject> create(const QString& alias) const;  // null when unknown
    // The factory itself (empty when unknown), for code that makes many records of one class.
    Factory factory(const QString& alias) const;
    QStringList aliases() const;
    void unregisterClass(const QString& alias);

private:
    struct Impl;
    TypeRegistry();
    std::shared_ptr<Impl> _d;
};

} // namespace platform::core
