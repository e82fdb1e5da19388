#pragma once
// The one "any value" of the system: AMF, JSON, SQL rows and the records' "any" fields all use it.
//
// Sections: 1. the composite payloads (Array, Object, Dictionary, Xml)  2. Value  3. helpers
//
// Scalars are held by value; arrays, objects, dictionaries, byte arrays and typed records are
// reference types, as they are on the wire: copying a Value shares them, and the AMF encoder's
// reference tables key on their identity.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace platform::core {

class TypedObject;
class Value;

// ---- 1. composite payloads -------------------------------------------------------------

struct Undefined { bool operator==(const Undefined&) const = default; };
struct Null { bool operator==(const Null&) const = default; };

// An array: a dense part and an associative part (AMF3 keeps both). Vectors of the AMF3
// format are arrays with a vector kind; `fixed` and `typeName` only matter for them. A
// Collection is a list that travels as "flex.messaging.io.ArrayCollection" (record list
// fields, code-table payloads); the observable list converts to and from it.
struct Array {
    enum class Kind { Plain, Collection, VectorInt, VectorUInt, VectorDouble, VectorObject };
    Kind kind = Kind::Plain;
    bool fixed = false;
    QString typeName;  // element class name of an object vector
    std::vector<Value> dense;
    std::vector<std::pair<QString, Value>> assoc;
};

// An untyped (anonymous) object, or a typed one whose class alias nobody registered: then
// `className` keeps the alias so the object can travel back unchanged.
struct Object {
    QString className;
    std::vector<std::pair<QString, Value>> properties;  // insertion order is kept
    // Travels wrapped in the externalizable "flex.messaging.io.ObjectProxy" (a bindable
    // anonymous object on the far side); the wrapping is kept so it goes back the same way.
    bool objectProxy = false;

    const Value* find(const QString& name) const;
    Value* find(const QString& name);
    Value get(const QString& name) const;  // undefined when missing
    void set(const QString& name, Value v);
    bool remove(const QString& name);
};

struct Dictionary {
    bool weakKeys = false;
    std::vector<std::pair<Value, Value>> entries;
};

struct Xml {
    QString text;
    bool legacyDocument = false;  // AMF3 XMLDocument rather than E4X XML
};

// ---- 2. Value -------------------------------------------------------------------------

class Value {
public:
    enum class Kind { Undefined, Null, Bool, Int, Double, String, Date, Bytes, Array, Object, Dictionary, Typed, Xml };

    Value() = default;  // undefined
    Value(Undefined) {}
    Value(Null) : _v(Null{}) {}
    Value(std::nullptr_t) : _v(Null{}) {}
    Value(bool b) : _v(b) {}
    Value(int i) : _v(qint64(i)) {}
    Value(qint64 i) : _v(i) {}
    Value(double d) : _v(d) {}
    Value(const QString& s) : _v(s) {}
    Value(QString&& s) : _v(std::move(s)) {}
    Value(const char* s) : _v(QString::fromUtf8(s)) {}
    Value(const QDateTime& d) : _v(d) {}
    Value(const QByteArray& b) : _v(std::make_shared<QByteArray>(b)) {}
    Value(std::shared_ptr<QByteArray> b) : _v(b ? Payload(std::move(b)) : Payload(Null{})) {}
    Value(std::shared_ptr<Array> a) : _v(a ? Payload(std::move(a)) : Payload(Null{})) {}
    Value(std::shared_ptr<Object> o) : _v(o ? Payload(std::move(o)) : Payload(Null{})) {}
    Value(std::shared_ptr<Dictionary> d) : _v(d ? Payload(std::move(d)) : Payload(Null{})) {}
    Value(std::shared_ptr<TypedObject> t) : _v(t ? Payload(std::move(t)) : Payload(Null{})) {}
    Value(const Xml& x) : _v(x) {}

    static Value undefined() { return Value(); }
    static Value null() { return Value(Null{}); }
    static Value array(std::vector<Value> items = {});
    static Value object(std::vector<std::pair<QString, Value>> props = {}, const QString& className = {});

    Kind kind() const { return Kind(_v.index()); }
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNullish() const { return isUndefined() || isNull(); }  // "none" in the Parts' words
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isDouble() const { return kind() == Kind::Double; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return kind() == Kind::String; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isBytes() const { return kind() == Kind::Bytes; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isDictionary() const { return kind() == Kind::Dictionary; }
    bool isTyped() const { return kind() == Kind::Typed; }
    bool isXml() const { return kind() == Kind::Xml; }

    // Typed reads; each gives the fallback when the value is of another kind.
    bool toBool(bool fallback = false) const;
    qint64 toInt(qint64 fallback = 0) const;      // a double is truncated; NaN and infinities give 0
    double toDouble(double fallback = 0) const;   // an int widens
    QString toString() const;                     // the text itself, or a display form of scalars
    QDateTime toDate() const;
    std::shared_ptr<QByteArray> bytes() const;
    std::shared_ptr<Array> asArray() const;
    std::shared_ptr<Object> asObject() const;
    std::shared_ptr<Dictionary> asDictionary() const;
    std::shared_ptr<TypedObject> asTyped() const;
    const Xml* asXml() const;
    const QString* asString() const;
    // The text itself, for a caller that gives the value up and moves the text out of it.
    QString* takeableString();

    // Structural equality: scalars by value, composites by content (typed records by their
    // property values). Identity is `sameReference`.
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }
    bool sameReference(const Value& other) const;

    static QString kindName(Kind k);

private:
    using Payload = std::variant<Undefined, Null, bool, qint64, double, QString, QDateTime,
                                 std::shared_ptr<QByteArray>, std::shared_ptr<Array>,
                                 std::shared_ptr<Object>, std::shared_ptr<Dictionary>,
                                 std::shared_ptr<TypedObject>, Xml>;
    Payload _v;
};

// ---- 3. helpers -----------------------------------------------------------------------

// A readable one-line form for traces and test failures (never for the wire).
QString debugString(const Value& v, int depth = 3);

} // namespace platform::core
