/*
 * Renders a record as a JSON object by walking the fields that its descriptor lists. toJson starts
 * an empty text and appendJson adds to it, calling itself for nested records with the depth raised
 * by one. Each value is rendered before its name is written, so a skipped field leaves no trace.
 */
#include "BaseEntity.h"

#include "JsonText.h"

#include <cmath>

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(BaseEntity, "entity", "", ORVALEN_NO_FIELDS)

namespace {
// Records form a tree; the limit only stops an "any" field that holds its own record.
constexpr int kMaxJsonDepth = 32;
}

QString BaseEntity::toJson() const
{
    QString out;
    appendJson(out, 0);
    return out;
}

void BaseEntity::appendJson(QString& out, int depth) const
{
    out += QLatin1Char('{');
    bool first = true;
    for (const FieldDescriptor* f : recordDescriptor().fields()) {
        const Value v = f->get(*this);
        QString text;
        switch (v.kind()) {
        case Value::Kind::String: text = JsonText::quote(*v.asString()); break;
        case Value::Kind::Int: text = QString::number(v.toInt()); break;
        case Value::Kind::Double:
            // The continue moves on the field loop, not just the switch, so neither comma nor name
            // is written. Infinities are dropped like NaN, as JSON has no form for either.
            if (!std::isfinite(v.toDouble()))
                continue;
            text = JsonText::number(v.toDouble());
            break;
        case Value::Kind::Date:
            if (!v.toDate().isValid())
                continue;
            text = JsonText::quote(JsonText::date(v.toDate()));
            break;
        case Value::Kind::Typed: {
            // The cast gives null for a record outside this family. The outermost record has depth
            // 0, so one that holds itself is written 33 times, at depths 0 to 32, and the
            // innermost leaves the field out.
            auto nested = std::dynamic_pointer_cast<BaseEntity>(v.asTyped());
            if (!nested || depth >= kMaxJsonDepth)
                continue;
            nested->appendJson(text, depth + 1);
            break;
        }
        default: continue;
        }
        // Depends on what was written, not on the field's position: if the first field is skipped,
        // the second must not get a leading comma.
        if (!first)
            out += QLatin1Char(',');
        first = false;
        out += JsonText::quote(f->name);
        out += QLatin1Char(':');
        out += text;
    }
    out += QLatin1Char('}');
}

} // namespace orvalen::entity
