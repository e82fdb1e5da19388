#pragma once
// 10,000 objects of a class alias nobody registers, 40 text fields each (about 4.7 MB of
// AMF3), made the same way on every run; the decoder turns every record into a generic
// object whose members are named from the traits. The field values are those of the
// registered 40-field dish of AmfCollectionBench.
#include "platform/core/Value.h"

#include <QStringList>
#include <memory>

namespace benchpayloads {

using platform::core::Value;

constexpr int RecordCount = 10000;
constexpr int UnregisteredFieldCount = 40;
inline const QString UnregisteredAlias = QStringLiteral("com.orvalen.bench.UnregisteredDish");

inline const QStringList& unregisteredFieldNames()
{
    static const QStringList names = [] {
        QStringList n = {QStringLiteral("id"), QStringLiteral("hotelGroupId"), QStringLiteral("hotelId"), QStringLiteral("code"),
                         QStringLiteral("descript"), QStringLiteral("descriptEn"), QStringLiteral("sortCode"), QStringLiteral("unit"),
                         QStringLiteral("price"), QStringLiteral("price1"), QStringLiteral("price2"), QStringLiteral("flag"),
                         QStringLiteral("uidCode"), QStringLiteral("picture"), QStringLiteral("helpCode"), QStringLiteral("remark")};
        for (int i = int(n.size()); i < UnregisteredFieldCount; ++i)
            n << QStringLiteral("field%1").arg(i);
        return n;
    }();
    return names;
}

inline QString unregisteredField(int r, int f)
{
    switch (f) {
    case 0: return QStringLiteral("%1").arg(quint64(r) * 2654435761u, 32, 16, QLatin1Char('0')).toUpper();
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("%1").arg(r % 3 + 1);
    case 3: return QStringLiteral("P%1").arg(r, 6, 10, QLatin1Char('0'));
    case 4: return QStringLiteral("招牌菜品第%1号").arg(r);
    case 5: return QStringLiteral("Signature dish no. %1").arg(r);
    case 8: case 9: case 10:
        return QStringLiteral("%1.%2").arg(10 + (r * (f + 3)) % 300).arg((r * f) % 100, 2, 10, QLatin1Char('0'));
    case 11: return QStringLiteral("00%1000000000000").arg(r % 2);
    default:
        // Most remaining fields carry short, partly repeating codes and texts.
        return (f % 4 == 0) ? QStringLiteral("%1").arg(r % 50) : QStringLiteral("t%1 dish %2").arg(f).arg(r);
    }
}

// The records as generic objects: the encoder writes them under their alias, sealed, so the
// decoder reads one set of traits and then a traits reference per record.
inline Value unregisteredCollection()
{
    auto list = std::make_shared<platform::core::Array>();
    list->kind = platform::core::Array::Kind::Collection;
    list->dense.reserve(RecordCount);
    const QStringList& names = unregisteredFieldNames();
    for (int r = 0; r < RecordCount; ++r) {
        auto o = std::make_shared<platform::core::Object>();
        o->className = UnregisteredAlias;
        o->properties.reserve(UnregisteredFieldCount);
        for (int f = 0; f < UnregisteredFieldCount; ++f)
            o->properties.emplace_back(names[f], Value(unregisteredField(r, f)));
        list->dense.emplace_back(std::move(o));
    }
    return Value(list);
}

} // namespace benchpayloads
