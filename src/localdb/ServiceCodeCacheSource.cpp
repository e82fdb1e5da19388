#include "ServiceCodeCacheSource.h"

#include "service/Service.h"

namespace orvalen::localdb {

using platform::core::Value;
using service::Service;

namespace {

Value dateOrNull(const std::optional<QDateTime>& d) { return d ? Value(*d) : Value::null(); }

void send(const QString& operation, std::vector<Value> args, bool busyMask, CodeCacheSource::Result success,
          CodeCacheSource::Fault fault)
{
    auto call = Service::create(
        ServiceCodeCacheSource::DESTINATION,
        [success](const Service::ResultEvent& e) {
            if (success)
                success(e.result);
        },
        [fault](const Service::FaultEvent* e) {
            // No event: the call was refused because the session is marked invalid.
            if (fault)
                fault(e ? e->faultString : QStringLiteral("SESSION_INVALID"));
        });
    call->showBusyCursor = busyMask;
    call->call(operation, std::move(args));
}

} // namespace

void ServiceCodeCacheSource::findAllCodeCaches(Result success, Fault fault)
{
    send(QStringLiteral("findAllCodeCaches"), {}, false, std::move(success), std::move(fault));
}

void ServiceCodeCacheSource::findCompressedCache(const std::optional<QDateTime>& modifyDatetime, const QString& entityName,
                                                 Result success, Fault fault)
{
    send(QStringLiteral("findCompressedCache"), {dateOrNull(modifyDatetime), Value(entityName)}, false, std::move(success),
         std::move(fault));
}

void ServiceCodeCacheSource::findCodecacheByCode(const QString& hotelId, const QString& entityName, Result success, Fault fault)
{
    send(QStringLiteral("findCodecacheByCode"), {Value(hotelId), Value(entityName)}, true, std::move(success), std::move(fault));
}

void ServiceCodeCacheSource::findCodeTransaction2(const QString& hotelId, const std::optional<QDateTime>& modifyDatetime,
                                                  Result success, Fault fault)
{
    send(QStringLiteral("findCodeTransaction2"), {Value(hotelId), dateOrNull(modifyDatetime)}, true, std::move(success),
         std::move(fault));
}

} // namespace orvalen::localdb
