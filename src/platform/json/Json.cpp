/*
 * Converts between JSON text and Value trees with a recursive-descent parser and a recursive
 * writer. The parser moves one shared cursor through the text; each step returns false on failure,
 * and the first message and position are kept for the result. The writer appends to one output
 * string while it tracks the containers currently open, which is how a value that contains itself
 * is found. Both are built for a single call and then discarded, so no state passes from one
 * conversion to the next.
 */
#include "Json.h"

#include "platform/core/TypedObject.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_set>

namespace platform::json {

using platform::core::Array;
using platform::core::Object;
using platform::core::Value;

namespace {

// ---- parsing ------------------------------------------------------------------------------

class Parser {
public:
    Parser(const QString& text, int maxDepth) : _s(text), _maxDepth(maxDepth) {}

    JsonParseResult run()
    {
        JsonParseResult r;
        // The mark is skipped but still counted, so error positions remain offsets into the text
        // as it was passed in.
        if (_i < _s.size() && _s.at(_i) == QChar(0xFEFF))
            ++_i;
        skipBlanks();
        Value v;
        if (parseValue(v, 0)) {
            skipBlanks();
            // A complete value must use up the whole text: "1 2" parses the 1, then fails at
            // character 2.
            if (_i != _s.size())
                failAt(QStringLiteral("unexpected text after the value"));
        }
        // Tests the error rather than parseValue's result, because trailing text is a failure
        // found after the value itself succeeded. On failure the half-built value is not handed
        // out.
        if (_error.isEmpty()) {
            r.value = std::move(v);
        } else {
            r.error = QStringLiteral("%1 at character %2").arg(_error).arg(_pos);
            r.position = _pos;
        }
        return r;
    }

private:
    // Keeps only the first failure, which lies closest to the cause. Returning false lets a caller
    // record the error and leave in a single statement.
    bool failAt(const QString& message)
    {
        if (_error.isEmpty()) {
            _error = message;
            _pos = int(_i);
        }
        return false;
    }

    void skipBlanks()
    {
        while (_i < _s.size()) {
            const char16_t c = _s.at(_i).unicode();
            // Only the four blanks JSON knows; a no-break space, for example, ends the run and is
            // then reported as an unexpected character.
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                break;
            ++_i;
        }
    }

    // Compares just the length of the word, so "nullx" matches here and the leftover "x" is
    // rejected by whoever reads on after the value.
    bool literal(const char* word, Value v, Value& out)
    {
        const qsizetype n = qsizetype(strlen(word));
        if (_s.mid(_i, n) != QLatin1String(word))
            return failAt(QStringLiteral("unexpected character"));
        _i += n;
        out = std::move(v);
        return true;
    }

    // Expects the cursor on the first character of the value; callers skip blanks beforehand. The
    // depth counts open containers: it is 0 at the top and grows by one on entering an object or
    // array, so with a limit of 2 "[[1]]" passes and "[[[1]]]" fails.
    bool parseValue(Value& out, int depth)
    {
        if (_i >= _s.size())
            return failAt(QStringLiteral("unexpected end of text"));
        switch (_s.at(_i).unicode()) {
        case '{': return parseObject(out, depth + 1);
        case '[': return parseArray(out, depth + 1);
        case '"': {
            QString s;
            if (!parseString(s))
                return false;
            out = Value(s);
            return true;
        }
        case 't': return literal("true", Value(true), out);
        case 'f': return literal("false", Value(false), out);
        case 'n': return literal("null", Value::null(), out);
        // Any other character lands here too; parseNumber rejects it when it finds no digit.
        default: return parseNumber(out);
        }
    }

    bool parseObject(Value& out, int depth)
    {
        if (depth > _maxDepth)
            return failAt(QStringLiteral("nesting deeper than %1 levels").arg(_maxDepth));
        ++_i;  // {
        auto obj = std::make_shared<Object>();
        skipBlanks();
        // The empty object is handled apart, because the loop below insists on a member name. That
        // also makes "{"a":1,}" fail: after a comma a name must follow.
        if (_i < _s.size() && _s.at(_i) == QLatin1Char('}')) {
            ++_i;
            out = Value(obj);
            return true;
        }
        for (;;) {
            skipBlanks();
            if (_i >= _s.size() || _s.at(_i) != QLatin1Char('"'))
                return failAt(QStringLiteral("expected a member name"));
            QString key;
            if (!parseString(key))
                return false;
            skipBlanks();
            if (_i >= _s.size() || _s.at(_i) != QLatin1Char(':'))
                return failAt(QStringLiteral("expected ':'"));
            ++_i;
            skipBlanks();
            Value v;
            // Passes its own depth unchanged, since parseValue adds the level when the member is
            // itself a container.
            if (!parseValue(v, depth))
                return false;
            obj->set(key, std::move(v));  // a repeated name keeps its first place, last value
            skipBlanks();
            if (_i >= _s.size())
                return failAt(QStringLiteral("unexpected end of text"));
            const QChar c = _s.at(_i++);
            if (c == QLatin1Char('}'))
                break;
            if (c != QLatin1Char(',')) {
                // Steps back over the character just read, so the error position points at it and
                // not behind it.
                --_i;
                return failAt(QStringLiteral("expected ',' or '}'"));
            }
        }
        out = Value(obj);
        return true;
    }

    bool parseArray(Value& out, int depth)
    {
        if (depth > _maxDepth)
            return failAt(QStringLiteral("nesting deeper than %1 levels").arg(_maxDepth));
        ++_i;  // [
        auto arr = std::make_shared<Array>();
        skipBlanks();
        // As with objects, only "[]" may lack a value. After a comma, parseValue meets the "]" of
        // "[1,]" and fails.
        if (_i < _s.size() && _s.at(_i) == QLatin1Char(']')) {
            ++_i;
            out = Value(arr);
            return true;
        }
        for (;;) {
            skipBlanks();
            Value v;
            if (!parseValue(v, depth))
                return false;
            arr->dense.push_back(std::move(v));
            skipBlanks();
            if (_i >= _s.size())
                return failAt(QStringLiteral("unexpected end of text"));
            const QChar c = _s.at(_i++);
            if (c == QLatin1Char(']'))
                break;
            if (c != QLatin1Char(',')) {
                --_i;
                return failAt(QStringLiteral("expected ',' or ']'"));
            }
        }
        out = Value(arr);
        return true;
    }

    // Reads four hex digits at the cursor, or gives -1 and leaves the cursor where it was, so the
    // error points at the first digit place. "00e9" builds up as 0, 0, 14, 14 * 16 + 9 = 233.
    int hex4()
    {
        if (_i + 4 > _s.size())
            return -1;
        int v = 0;
        for (int k = 0; k < 4; ++k) {
            const char16_t c = _s.at(_i + k).unicode();
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return -1;
            v = v * 16 + d;
        }
        _i += 4;
        return v;
    }

    bool parseString(QString& out)
    {
        ++_i;  // opening quote
        out.clear();
        for (;;) {
            if (_i >= _s.size())
                return failAt(QStringLiteral("unterminated text"));
            const QChar c = _s.at(_i);
            if (c == QLatin1Char('"')) {
                ++_i;
                return true;
            }
            // A raw line break or tab inside a string is an error; it has to be written as an
            // escape.
            if (c.unicode() < 0x20)
                return failAt(QStringLiteral("control character in text"));
            if (c != QLatin1Char('\\')) {
                out.append(c);
                ++_i;
                continue;
            }
            ++_i;
            if (_i >= _s.size())
                return failAt(QStringLiteral("unterminated text"));
            const char16_t e = _s.at(_i++).unicode();
            switch (e) {
            case '"': out.append(QLatin1Char('"')); break;
            case '\\': out.append(QLatin1Char('\\')); break;
            case '/': out.append(QLatin1Char('/')); break;
            case 'b': out.append(QChar(0x08)); break;
            case 'f': out.append(QChar(0x0C)); break;
            case 'n': out.append(QLatin1Char('\n')); break;
            case 'r': out.append(QLatin1Char('\r')); break;
            case 't': out.append(QLatin1Char('\t')); break;
            case 'u': {
                const int v = hex4();
                if (v < 0)
                    return failAt(QStringLiteral("bad \\u escape"));
                out.append(QChar(char16_t(v)));
                break;
            }
            default: --_i; return failAt(QStringLiteral("bad escape"));
            }
        }
    }

    // First walks the JSON number grammar by hand, then converts the span it covered. The walk is
    // needed because from_chars alone would take forms that JSON forbids, such as "1." or "012".
    bool parseNumber(Value& out)
    {
        const qsizetype start = _i;
        auto digit = [&] { return _i < _s.size() && _s.at(_i).unicode() >= '0' && _s.at(_i).unicode() <= '9'; };
        bool integral = true;
        if (_i < _s.size() && _s.at(_i) == QLatin1Char('-'))
            ++_i;
        if (!digit())
            return failAt(QStringLiteral("unexpected character"));
        // A leading zero stands alone: for "012" the number ends after the 0, and the caller then
        // fails on the "1". Reading without a bounds check is fine here because digit() has just
        // succeeded.
        if (_s.at(_i) == QLatin1Char('0')) {
            ++_i;
        } else {
            while (digit())
                ++_i;
        }
        if (_i < _s.size() && _s.at(_i) == QLatin1Char('.')) {
            integral = false;
            ++_i;
            if (!digit())
                return failAt(QStringLiteral("expected a digit"));
            while (digit())
                ++_i;
        }
        if (_i < _s.size() && (_s.at(_i) == QLatin1Char('e') || _s.at(_i) == QLatin1Char('E'))) {
            integral = false;
            ++_i;
            if (_i < _s.size() && (_s.at(_i) == QLatin1Char('+') || _s.at(_i) == QLatin1Char('-')))
                ++_i;
            if (!digit())
                return failAt(QStringLiteral("expected a digit"));
            while (digit())
                ++_i;
        }
        // The span holds only digits, signs, a point and an exponent letter, so Latin-1 loses
        // nothing.
        const QByteArray text = _s.mid(start, _i - start).toLatin1();
        if (integral) {
            qint64 v = 0;
            auto [p, ec] = std::from_chars(text.constData(), text.constData() + text.size(), v);
            // An integer beyond 64 bits falls through to the double below: 9223372036854775807
            // stays an integer, while 9223372036854775808 becomes a double.
            if (ec == std::errc() && p == text.constData() + text.size()) {
                out = Value(v);
                return true;
            }
        }
        double d = 0;
        auto [p, ec] = std::from_chars(text.constData(), text.constData() + text.size(), d);
        // from_chars leaves d untouched when out of range, so the result is built here: "1e400"
        // gives infinity, "-1e-400" gives a negative zero.
        if (ec == std::errc::result_out_of_range)
            d = (overflows(text) ? HUGE_VAL : 0.0) * (text.startsWith('-') ? -1 : 1);
        else if (ec != std::errc())
            return failAt(QStringLiteral("bad number"));
        out = Value(d);
        return true;
    }

    // Out of a double's range, the number is either too large (an infinity) or too small (a
    // zero): which one follows from the place of its first significant digit.
    static bool overflows(const QByteArray& number)
    {
        const qsizetype e = number.indexOf('e') >= 0 ? number.indexOf('e') : number.indexOf('E');
        const QByteArray mantissa = e >= 0 ? number.left(e) : number;
        qint64 exponent = 0;
        if (e >= 0) {
            // Clamped: any exponent this long is out of range whatever the mantissa.
            const QByteArray digits = number.mid(e + 1);
            bool negative = digits.startsWith('-');
            for (char c : digits)
                if (c >= '0' && c <= '9')
                    exponent = std::min<qint64>(exponent * 10 + (c - '0'), 1000000);
            if (negative)
                exponent = -exponent;
        }
        // The power of ten of the first non-zero digit of the mantissa.
        qint64 lead = 0;
        qsizetype point = mantissa.indexOf('.');
        if (point < 0)
            point = mantissa.size();
        for (qsizetype k = 0; k < mantissa.size(); ++k) {
            const char c = mantissa.at(k);
            if (c >= '1' && c <= '9') {
                // Digits before the point count up from 0, those after it down from -1. In
                // "123.4e400" the 1 has place 2, and 2 + 400 is positive: too large. In
                // "0.00123e-400" the 1 has place -3, and the sum -403 means too small.
                lead = k < point ? point - k - 1 : point - k;
                break;
            }
        }
        // The sign is enough, because only numbers far outside a double's range get here, with
        // sums well away from zero.
        return lead + exponent > 0;
    }

    // A reference, not a copy: the text must outlive the parser.
    const QString& _s;
    qsizetype _i = 0;
    int _maxDepth;
    QString _error;
    int _pos = -1;
};

// ---- writing ------------------------------------------------------------------------------

class Writer {
public:
    explicit Writer(int indent) : _indent(indent) {}

    // Appends the value at the given depth. False means that a container was met inside itself;
    // the output is then cut off midway and must not be used.
    bool write(const Value& v, int depth)
    {
        switch (v.kind()) {
        case Value::Kind::Undefined:
        case Value::Kind::Null: _out += QLatin1String("null"); return true;
        case Value::Kind::Bool: _out += v.toBool() ? QLatin1String("true") : QLatin1String("false"); return true;
        case Value::Kind::Int: _out += QString::number(v.toInt()); return true;
        case Value::Kind::Double: writeNumber(v.toDouble()); return true;
        case Value::Kind::String: writeString(*v.asString()); return true;
        case Value::Kind::Date: {
            const QDateTime d = v.toDate();
            // An invalid date has no text form, so it becomes null.
            if (d.isValid())
                writeString(d.toUTC().toString(Qt::ISODateWithMs));
            else
                _out += QLatin1String("null");
            return true;
        }
        case Value::Kind::Bytes: writeString(QString::fromLatin1(v.bytes()->toBase64())); return true;
        case Value::Kind::Xml: writeString(v.asXml()->text); return true;
        case Value::Kind::Array: {
            auto a = v.asArray();
            if (!enter(a.get()))
                return false;
            bool ok;
            // An array that has only named entries is written as an object; one with neither kind
            // of entry gives "[]".
            if (a->dense.empty() && !a->assoc.empty())
                ok = writeMembers(a->assoc, depth);
            else
                ok = writeItems(a->dense, depth);
            leave(a.get());
            return ok;
        }
        case Value::Kind::Object: {
            auto o = v.asObject();
            if (!enter(o.get()))
                return false;
            const bool ok = writeMembers(o->properties, depth);
            leave(o.get());
            return ok;
        }
        case Value::Kind::Typed: {
            auto t = v.asTyped();
            if (!enter(t.get()))
                return false;
            // Collected into name and value pairs so that records and dictionaries share
            // writeMembers with plain objects, including its handling of undefined.
            std::vector<std::pair<QString, Value>> props;
            for (const QString& name : t->propertyNames())
                props.emplace_back(name, t->getProperty(name));
            const bool ok = writeMembers(props, depth);
            leave(t.get());
            return ok;
        }
        case Value::Kind::Dictionary: {
            auto d = v.asDictionary();
            if (!enter(d.get()))
                return false;
            std::vector<std::pair<QString, Value>> props;
            for (const auto& [key, value] : d->entries)
                props.emplace_back(key.toString(), value);
            const bool ok = writeMembers(props, depth);
            leave(d.get());
            return ok;
        }
        }
        return true;
    }

    QString take() { return std::move(_out); }
    QString error;

private:
    // Notes a container as open and fails if it already is. Every successful enter needs its
    // leave: the set holds the current path and not everything seen, so one object used twice side
    // by side is written twice, and only a true cycle is refused.
    bool enter(const void* p)
    {
        if (!_path.insert(p).second) {
            error = QStringLiteral("the value refers to itself and cannot be written as JSON");
            return false;
        }
        return true;
    }
    void leave(const void* p) { _path.erase(p); }

    void newline(int depth)
    {
        if (_indent <= 0)
            return;
        _out += QLatin1Char('\n');
        _out += QString(depth * _indent, QLatin1Char(' '));
    }

    bool writeItems(const std::vector<Value>& items, int depth)
    {
        _out += QLatin1Char('[');
        bool first = true;
        for (const Value& item : items) {
            if (!first)
                _out += QLatin1Char(',');
            first = false;
            newline(depth + 1);
            if (!write(item, depth + 1))
                return false;
        }
        // An empty array stays "[]" even when pretty-printing.
        if (!items.empty())
            newline(depth);
        _out += QLatin1Char(']');
        return true;
    }

    bool writeMembers(const std::vector<std::pair<QString, Value>>& members, int depth)
    {
        _out += QLatin1Char('{');
        bool first = true;
        for (const auto& [name, value] : members) {
            // Skipped before the comma is written, so a left-out member leaves no stray separator.
            if (value.isUndefined())
                continue;
            if (!first)
                _out += QLatin1Char(',');
            first = false;
            newline(depth + 1);
            writeString(name);
            _out += QLatin1Char(':');
            if (_indent > 0)
                _out += QLatin1Char(' ');
            if (!write(value, depth + 1))
                return false;
        }
        // Tests whether a member was written, not whether the list is empty: if all members were
        // undefined, the result is still "{}" on one line.
        if (!first)
            newline(depth);
        _out += QLatin1Char('}');
        return true;
    }

    void writeNumber(double d)
    {
        if (!std::isfinite(d)) {
            _out += QLatin1String("null");
            return;
        }
        char buf[32];
        // to_chars gives the shortest text that reads back as the same double, whatever the
        // locale; 32 characters are ample for it. A whole double loses its point: 2.0 becomes "2",
        // which parse returns as an integer.
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d);
        _out += QString::fromLatin1(buf, int(p - buf));
    }

    void writeString(const QString& s)
    {
        _out += QLatin1Char('"');
        for (const QChar c : s) {
            switch (c.unicode()) {
            case '"': _out += QLatin1String("\\\""); break;
            case '\\': _out += QLatin1String("\\\\"); break;
            case '\n': _out += QLatin1String("\\n"); break;
            case '\r': _out += QLatin1String("\\r"); break;
            case '\t': _out += QLatin1String("\\t"); break;
            case 0x08: _out += QLatin1String("\\b"); break;
            case 0x0C: _out += QLatin1String("\\f"); break;
            default:
                if (c.unicode() < 0x20)
                    _out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
                else
                    _out += c;
            }
        }
        _out += QLatin1Char('"');
    }

    int _indent;
    QString _out;
    // Addresses of the containers being written, from the outermost to the current one.
    std::unordered_set<const void*> _path;
};

} // namespace

JsonParseResult Json::parse(const QString& text, int maxDepth) { return Parser(text, maxDepth).run(); }

JsonWriteResult Json::write(const Value& value, int indent)
{
    Writer w(indent);
    JsonWriteResult r;
    // The text is taken only on success, so a failed write returns an error and no partial JSON.
    if (w.write(value, 0))
        r.text = w.take();
    else
        r.error = w.error;
    return r;
}

QString Json::stringify(const Value& value, int indent) { return write(value, indent).text; }

} // namespace platform::json
