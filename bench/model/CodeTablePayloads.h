#pragma once
// The two code-table payloads the decoder is measured on, made the same way on every run
// (nothing random), so that another decoder can be timed on the very same bytes:
//   - 10,000 objects of a class alias nobody registers, 40 text fields each (about 4.7 MB of
//     AMF3): every record becomes a generic object whose members are named from the traits;
//   - 10,000 dishes of the real PosPluAll record (47 fields) as a menu holds them, many fields
//     empty or absent, zlib-compressed (about 631 KB, inflating to about 2.6 MB).
// Both are ArrayCollections, as the server sends code tables.
#include "../platform/UnregisteredObjectsPayload.h"

#include "entity/PosPluAll.h"
#include "entity/RecordCatalog.h"

#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/Zlib.h"
#include "platform/core/TypedObject.h"

#include <QFile>
#include <QStringList>
#include <array>
#include <memory>

namespace benchpayloads {

using platform::core::Value;

// A fixed pseudo-random number per (record, salt): ids, bar codes and picture names look as
// random as the server's, the same on every run.
inline quint64 mix(quint64 r, quint64 salt)
{
    quint64 z = r * 0x9e3779b97f4a7c15ULL + salt * 0xbf58476d1ce4e5b9ULL + 0x94d049bb133111ebULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

inline QString hex16(quint64 v) { return QStringLiteral("%1").arg(v, 16, 16, QLatin1Char('0')).toUpper(); }

// A dish as a menu of a hotel holds it: the codes, names, prices and flags filled, most of
// the rarely used fields empty or absent.
inline std::shared_ptr<orvalen::entity::PosPluAll> menuDish(int r)
{
    using orvalen::entity::PosPluAll;
    static const char16_t* const names[] = {u"宫保鸡丁", u"鱼香肉丝", u"麻婆豆腐", u"回锅肉", u"水煮鱼", u"东坡肉", u"清蒸鲈鱼", u"干煸四季豆"};
    static const char* const english[] = {"Kung Pao Chicken", "Yu Xiang Pork", "Mapo Tofu", "Twice-Cooked Pork", "Boiled Fish",
                                          "Dongpo Pork", "Steamed Perch", "Dry-Fried Green Beans"};
    static const char16_t* const units[] = {u"份", u"例", u"斤", u"瓶"};
    auto d = std::make_shared<PosPluAll>();
    const int kind = r % 8;
    d->setId(hex16(mix(quint64(r), 1)) + hex16(mix(quint64(r), 2)));
    d->setHotelGroupId(QStringLiteral("1"));
    d->setHotelId(QString::number(r % 3 + 1));
    d->setCode(QStringLiteral("P%1").arg(r, 6, 10, QLatin1Char('0')));
    d->setSortCode(QStringLiteral("S%1").arg(r % 100, 3, 10, QLatin1Char('0')));
    d->setDescript(QString::fromUtf16(names[kind]) + QString::number(r));
    d->setDescriptEn(QString::fromLatin1(english[kind]) + QLatin1Char(' ') + QString::number(r));
    d->setHelpcode(QStringLiteral("GBJD%1").arg(r));
    d->setPrice(QStringLiteral("%1.%2").arg(10 + (r * 7) % 290).arg((r * 13) % 100, 2, 10, QLatin1Char('0')));
    d->setReferencePrice(QStringLiteral("%1.00").arg(10 + (r * 7) % 290));
    d->setUnit(QString::fromUtf16(units[r % 4]));
    d->setCostPrice(QStringLiteral("%1.50").arg(5 + (r * 3) % 100));
    d->setMode(QStringLiteral("0"));
    d->setMenu(QStringLiteral(""));
    d->setFlag(r % 10 == 0 ? QStringLiteral("00000100000000000") : QStringLiteral("00000000000000000"));
    d->setCondgp1(r % 5 == 0 ? QStringLiteral("G%1,G%2").arg(r % 50).arg((r + 7) % 50) : QStringLiteral(""));
    d->setTocode(QStringLiteral("01"));
    d->setTimecode(std::nullopt);
    d->setPtNum(QStringLiteral("1"));
    d->setHasPic(r % 3 == 0 ? QStringLiteral("T") : QStringLiteral("F"));
    d->setPicPath1(r % 3 == 0 ? QStringLiteral("P%1.jpg").arg(r, 6, 10, QLatin1Char('0')) : QStringLiteral(""));
    d->setIsCentral(QStringLiteral("F"));
    d->setIntroduction(r % 8 != 7 ? QStringLiteral("选用当季食材，现点现做，第%1道").arg(r) : QStringLiteral(""));
    d->setPluMaterial(std::nullopt);
    d->setRemark(r % 7 == 0 ? QStringLiteral("少油少盐") : QStringLiteral(""));
    d->setIsHalt(r % 50 == 0 ? QStringLiteral("T") : QStringLiteral("F"));
    d->setListOrder(QString::number(r / 100));
    d->setCodeType(QStringLiteral(""));
    d->setGroupCode(std::nullopt);
    d->setIsGroup(QStringLiteral("F"));
    d->setScanCode(r % 2 == 0 ? QStringLiteral("69%1").arg(quint64(r) * 7919u % 100000000000ull, 11, 10, QLatin1Char('0')) : QStringLiteral(""));
    d->setMaterialCode(std::nullopt);
    d->setBaseunit(QString::fromUtf16(units[r % 4]));
    d->setSubjectCode(QStringLiteral("6001"));
    d->setConversionRate(QStringLiteral("1"));
    d->setInsideCode(std::nullopt);
    d->setConsignFlag(QStringLiteral("F"));
    const int head = r - r % 20;
    d->setUidCode(r % 20 < 3 ? QStringLiteral("P%1").arg(head, 6, 10, QLatin1Char('0')) : QStringLiteral(""));
    d->setCreateUser(QStringLiteral("ADMIN"));
    d->setCreateDatetime(QDateTime::fromMSecsSinceEpoch(1735689600000LL + qint64(r) * 60000, Qt::UTC));
    d->setModifyUser(QStringLiteral("MANAGER"));
    d->setModifyDatetime(QDateTime::fromMSecsSinceEpoch(1767170987123LL + r, Qt::UTC));
    return d;
}

inline Value menuCollection()
{
    orvalen::entity::RecordCatalog::registerWireClasses();
    auto list = std::make_shared<platform::core::Array>();
    list->kind = platform::core::Array::Kind::Collection;
    list->dense.reserve(RecordCount);
    for (int r = 0; r < RecordCount; ++r)
        list->dense.emplace_back(std::static_pointer_cast<platform::core::TypedObject>(menuDish(r)));
    return Value(list);
}

struct Payloads {
    QByteArray unregisteredAmf;  // AMF3, not compressed
    QByteArray menuAmf;          // AMF3 of the menu ...
    QByteArray menuZlib;         // ... and as it travels
};

inline const Payloads& payloads()
{
    static const Payloads p = [] {
        Payloads x;
        x.unregisteredAmf = *platform::amf::Amf3Encoder::encode(unregisteredCollection());
        x.menuAmf = *platform::amf::Amf3Encoder::encode(menuCollection());
        x.menuZlib = platform::amf::Zlib::deflate(x.menuAmf);
        return x;
    }();
    return p;
}

// Writes the payloads into `dir` for a decoder outside this program; false when a file
// cannot be written.
inline bool writePayloads(const QString& dir)
{
    const Payloads& p = payloads();
    const std::array<std::pair<const char*, const QByteArray*>, 2> files = {
        std::pair{"unregistered-40-text-fields.amf3", &p.unregisteredAmf}, std::pair{"PosPluAll-menu.amf3.zlib", &p.menuZlib}};
    for (const auto& [name, bytes] : files) {
        QFile f(dir + QLatin1Char('/') + QLatin1String(name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(*bytes) != bytes->size())
            return false;
    }
    return true;
}

} // namespace benchpayloads
