#pragma once
// The one description of a record class: its names, its base, its fields in order and its
// local-cache tags. JSON text, deep copy, by-name access, wire registration and the local
// cache all walk it; none of them lists a record's fields again.
//
// A descriptor is built once, on first use, by the ORVALEN_DEFINE_RECORD macro (Record.h)
// from the class's field list.
#include "FieldTraits.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace orvalen::entity {

class Record;

struct FieldDescriptor {
    QString name;                 // wire, JSON and column name
    FieldKind kind = FieldKind::Text;
    Value defaultValue;           // what a fresh record holds (null when absent)
    bool bindable = false;        // setters send a property-change event
    bool isId = false;            // the local cache's key
    const RecordDescriptor* declaredIn = nullptr;
    // Element record class of a record field or a list of records; null otherwise.
    const RecordDescriptor& (*elementType)() = nullptr;

    Value (*get)(const Record&) = nullptr;
    // False when the value cannot be converted; the field is then unchanged.
    bool (*set)(Record&, const Value&) = nullptr;
    // The same for a value the caller gives up: a text moves into the field instead of being
    // shared and let go again (decoders fill every field of many records this way).
    bool (*take)(Record&, Value&&) = nullptr;
    // Deep copy of this field from one record into another of the same class (no notification).
    void (*copy)(const Record& from, Record& to) = nullptr;
};

// Local-cache and notification facts of a class, given where the class is defined.
struct RecordTraits {
    bool observable = false;
    QString idField = {};                                 // the field tagged Id, if declared here
    std::vector<std::pair<QString, QString>> indexes = {};  // ("index_1", "hotelGroupId,hotelId,code")
};

class RecordDescriptor {
public:
    using Factory = std::shared_ptr<Record> (*)();

    const QString& className() const { return _className; }     // "PosOrder"
    const QString& packageName() const { return _package; }     // "entity", "dto", "vo"
    QString qualifiedName() const;                              // "com.orvalen.entity.PosOrder"
    // The name the class is registered under for typed transfer; empty for classes that
    // travel as plain objects.
    const QString& wireName() const { return _wireName; }
    const RecordDescriptor* base() const { return _base; }
    // This class and its bases, the class itself first.
    std::vector<const RecordDescriptor*> chain() const;
    bool isA(const RecordDescriptor& other) const;
    bool observable() const { return _traits.observable; }
    // Index tag: (name, columns in index order); inherited from the nearest base that has one.
    const std::vector<std::pair<QString, QString>>& indexes() const;

    // Fields declared by this class only, in declaration order.
    const std::vector<FieldDescriptor>& ownFields() const { return _own; }
    const FieldDescriptor& ownField(int i) const { return _own[size_t(i)]; }
    // All fields, those of the bases first (the order of listing, JSON and columns).
    const std::vector<const FieldDescriptor*>& fields() const { return _all; }
    const QStringList& fieldNames() const { return _names; }
    const FieldDescriptor* field(const QString& name) const;
    const FieldDescriptor* idField() const;  // the Id-tagged field, own or inherited

    std::shared_ptr<Record> create() const { return _factory(); }

    // ---- building (used by ORVALEN_DEFINE_RECORD) --------------------------------------
    RecordDescriptor(QString className, QString package, QString wireName, const RecordDescriptor* base,
                     RecordTraits traits, Factory factory);
    RecordDescriptor(const RecordDescriptor&) = delete;
    RecordDescriptor& operator=(const RecordDescriptor&) = delete;
    void addField(FieldDescriptor f);
    // Completes the descriptor: defaults from a fresh instance, inherited field table.
    void finish();

private:
    QString _className, _package, _wireName;
    const RecordDescriptor* _base = nullptr;
    RecordTraits _traits;
    Factory _factory = nullptr;
    std::vector<FieldDescriptor> _own;
    std::vector<const FieldDescriptor*> _all;
    QStringList _names;
    QHash<QString, int> _byName;
};

} // namespace orvalen::entity
