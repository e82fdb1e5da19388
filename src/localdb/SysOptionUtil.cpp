/*
 * Reads hotel options from the local SysOption table or asks the option service for them. The
 * local getters all go through rows, which builds the query, and differ mainly in whose hotel they
 * ask for and in what they return when an option or its value is missing. The colour lookup is the
 * one result kept between calls, until resetColorMap clears it. The two find methods deliver
 * through callbacks.
 */
#include "SysOptionUtil.h"

#include "BaseDaoImpl.h"
#include "SessionScope.h"

#include "entity/FieldTraits.h"

#include "platform/sql/Params.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/SysOptionFacadeService.h"
#include "util/StringUtils.h"

#include <QHash>
#include <optional>

namespace orvalen::localdb {

using entity::SysOption;
using platform::core::Value;
using platform::sql::textValue;

namespace {

// An absent item selects the whole catalog. Values are bound by position, so they must be added in
// the order of the question marks, with the item last.
TypedListPtr<SysOption> rows(const platform::core::MaybeText& group, const platform::core::MaybeText& hotel,
                             const QString& catalog, const std::optional<QString>& item)
{
    SQLHelper sh(QStringLiteral("SELECT * FROM SysOption WHERE hotelGroupId = ? and hotelId = ? and catalog = ?"));
    sh.insertValue(textValue(group)).insertValue(textValue(hotel)).insertValue(catalog);
    if (item)
        sh.appendSql(QStringLiteral(" and item = ?")).insertValue(*item);
    BaseDaoImpl dao;
    return dao.findShWithClass<SysOption>(sh);
}

// A missing list and an empty one both give null. The query sets no order, so among several
// matching rows the database decides which is first.
std::shared_ptr<SysOption> first(const TypedListPtr<SysOption>& list)
{
    return list && !list->isEmpty() ? list->at(0) : nullptr;
}

// A value counts when it is there, is not the text "null" and is not blank.
bool hasValue(const platform::core::MaybeText& v)
{
    return v && *v != QLatin1String("null") && !v->trimmed().isEmpty();
}

// The outer optional tells "not built yet" from a map that was built but holds no entries.
std::optional<QHash<QString, QString>>& colorMap()
{
    static std::optional<QHash<QString, QString>> map;
    return map;
}

} // namespace

std::shared_ptr<SysOption> SysOptionUtil::getSysOption(const QString& catalog, const QString& item)
{
    return first(rows(SessionScope::hotelGroupId(), SessionScope::hotelId(), catalog, item));
}

std::shared_ptr<SysOption> SysOptionUtil::getSysOption2(const QString& catalog, const QString& item,
                                                        const MaybeText& hotelGroupId, const MaybeText& hotelId)
{
    return first(rows(hotelGroupId, hotelId, catalog, item));
}

QString SysOptionUtil::getSysOptionByCatalogItem(const QString& catalog, const QString& item)
{
    const auto o = getSysOption(catalog, item);
    // A missing option and an option without a value both give an empty text, so callers cannot
    // tell them apart.
    return o && o->setValue() ? *o->setValue() : QStringLiteral("");
}

platform::core::MaybeText SysOptionUtil::getSysOptionByCatalogItem2(const QString& catalog, const QString& item,
                                                                    const MaybeText& hotelGroupId, const MaybeText& hotelId)
{
    const auto o = getSysOption2(catalog, item, hotelGroupId, hotelId);
    return o ? o->setValue() : std::nullopt;
}

platform::core::MaybeText SysOptionUtil::getSysOptionString(const QString& catalog, const QString& item)
{
    const auto o = getSysOption(catalog, item);
    // Here the two cases differ: a missing option gives an empty text, an option without a value
    // gives none.
    return o ? o->setValue() : MaybeText(QStringLiteral(""));
}

TypedListPtr<SysOption> SysOptionUtil::getSysOptionsByCatalog(const QString& catalog)
{
    return rows(SessionScope::hotelGroupId(), SessionScope::hotelId(), catalog, std::nullopt);
}

QString SysOptionUtil::getStringSysOptionByCatalogAndItem(const QString& catalog, const QString& item, const QString& defReturn)
{
    const auto o = getSysOption(catalog, item);
    // The halt flag must be exactly "F"; an option whose flag is absent counts as halted and gives
    // the default.
    if (o && hasValue(o->setValue()) && o->isHalt() == MaybeText(QStringLiteral("F")))
        return o->setValue()->trimmed();
    return defReturn;
}

// With a default of 5, a missing, blank or halted option gives 5, " 12.9 " gives 12 and "abc"
// gives 0.
int SysOptionUtil::getIntSysOptionByCatalogAndItem(const QString& catalog, const QString& item, int defReturn)
{
    const auto o = getSysOption(catalog, item);
    if (!(o && hasValue(o->setValue()) && o->isHalt() == MaybeText(QStringLiteral("F"))))
        return defReturn;
    // The records' whole-number conversion: the fraction cut toward zero, a value beyond the
    // 32-bit range wrapped. A value that is not a number reads as 0, as the guard above only
    // asks for a value.
    qint32 n = 0;
    if (!entity::fieldconv::intFromValue(Value(o->setValue()->trimmed()), n))
        return 0;
    return n;
}

platform::core::MaybeText SysOptionUtil::getCateringColor(const QString& sta)
{
    auto& map = colorMap();
    if (!map) {
        const MaybeText v = getSysOptionString(QStringLiteral("sales"), QStringLiteral("catering_colors"));
        // Nothing is stored in this case, so the next call reads the option again and finds
        // colours set in the meantime.
        if (!v || v->isEmpty())
            return std::nullopt;
        QHash<QString, QString> built;
        for (const QString& entry : v->split(QLatin1Char(','))) {
            const QStringList parts = entry.split(QLatin1Char(':'));
            // "A:red,B:blue:x,C" yields A as red and B as blue: a third part is ignored and an
            // entry without a colon is dropped. A repeated key keeps its last colour, and spaces
            // are not trimmed.
            if (parts.size() >= 2)
                built.insert(parts[0], parts[1]);
        }
        map = std::move(built);
    }
    const auto it = map->constFind(sta);
    return it == map->constEnd() ? MaybeText() : MaybeText(*it);
}

// The map is not tied to a hotel, so after a change of hotel or of the option the old colours stay
// until this is called.
void SysOptionUtil::resetColorMap() { colorMap().reset(); }

namespace {
service::SuccessHandler onResult(SysOptionUtil::Callback success)
{
    return [success = std::move(success)](const service::Service::ResultEvent& e) {
        if (success)
            success(e.result);
    };
}
service::FaultHandler onFault(SysOptionUtil::Callback fault)
{
    return [fault = std::move(fault)](const service::Service::FaultEvent* e) {
        // A fault without an event reaches the caller as the text "SESSION_INVALID".
        if (fault)
            fault(e ? Value(e->faultString) : Value(QStringLiteral("SESSION_INVALID")));
    };
}
} // namespace

void SysOptionUtil::findSysOptionByCatalogItem(const QString& catalog, const QString& item, Callback success, Callback fault)
{
    // The local answer arrives before this method returns, while the service's comes through the
    // handlers. A missing option is reported as a null success, and the fault callback is not
    // used.
    if (service::RemoteConn::NEED_LOCAL_QUERY) {
        const auto o = getSysOption(catalog, item);
        if (success)
            success(o ? Value(std::static_pointer_cast<platform::core::TypedObject>(o)) : Value::null());
        return;
    }
    service::SysOptionFacadeService::findSysOptionByCatalogItem1(catalog, item, onResult(std::move(success)),
                                                                 onFault(std::move(fault)));
}

// Goes to the service even when NEED_LOCAL_QUERY is set.
void SysOptionUtil::findSysOptionByCatalogItem2(const QString& catalog, const QString& item, const MaybeText& hotelGroupId,
                                                const MaybeText& hotelId, Callback success, Callback fault)
{
    service::SysOptionFacadeService::findSysOptionByCatalogItem2(catalog, item, hotelGroupId, hotelId, onResult(std::move(success)),
                                                                 onFault(std::move(fault)));
}

} // namespace orvalen::localdb
