/*
 * Forwards cache requests to CodeCacheFacadeService, adapting the caller's two callbacks to the
 * handler types the service takes. On success the event is reduced to its result, on failure to a
 * single text. Either callback may be empty, and that outcome is then dropped silently.
 */
#include "ServiceCodeCacheSource.h"

#include "service/CodeCacheFacadeService.h"

namespace orvalen::localdb {

using service::CodeCacheFacadeService;
using service::Service;

namespace {

service::SuccessHandler onResult(CodeCacheSource::Result success)
{
    // The lambda owns the moved callback, so it stays usable after the find method that built it
    // has returned.
    return [success = std::move(success)](const Service::ResultEvent& e) {
        if (success)
            success(e.result);
    };
}

service::FaultHandler onFault(CodeCacheSource::Fault fault)
{
    // The event is a pointer because it can be null; testing it first keeps faultString from being
    // read through a null pointer.
    return [fault = std::move(fault)](const Service::FaultEvent* e) {
        // No event: the call was refused because the session is marked invalid.
        if (fault)
            fault(e ? e->faultString : QStringLiteral("SESSION_INVALID"));
    };
}

} // namespace

void ServiceCodeCacheSource::findAllCodeCaches(Result success, Fault fault)
{
    CodeCacheFacadeService::findAllCodeCaches(onResult(std::move(success)), onFault(std::move(fault)));
}

// An absent modifyDatetime is passed on as absent; no default date is filled in here.
void ServiceCodeCacheSource::findCompressedCache(const std::optional<QDateTime>& modifyDatetime, const QString& entityName,
                                                 Result success, Fault fault)
{
    CodeCacheFacadeService::findCompressedCache(modifyDatetime, entityName, onResult(std::move(success)), onFault(std::move(fault)));
}

// The hotel is the caller's choice, passed through without being checked against the session here.
void ServiceCodeCacheSource::findCodecacheByCode(const QString& hotelId, const QString& entityName, Result success, Fault fault)
{
    CodeCacheFacadeService::findCodecacheByCode(hotelId, entityName, onResult(std::move(success)), onFault(std::move(fault)));
}

void ServiceCodeCacheSource::findCodeTransaction2(const QString& hotelId, const std::optional<QDateTime>& modifyDatetime,
                                                  Result success, Fault fault)
{
    CodeCacheFacadeService::findCodeTransaction2(hotelId, modifyDatetime, onResult(std::move(success)), onFault(std::move(fault)));
}

} // namespace orvalen::localdb
