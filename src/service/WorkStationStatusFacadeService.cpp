#include "WorkStationStatusFacadeService.h"

namespace orvalen::service {

namespace {

const FacadeCall facade{WorkStationStatusFacadeService::DESTINATION};

} // namespace

// ---- status

void WorkStationStatusFacadeService::hungWorkStation(SuccessHandler s, FaultHandler f)
{
    facade.send("hungWorkStation", s, f);
}
void WorkStationStatusFacadeService::exitWorkStation(SuccessHandler s, FaultHandler f)
{
    // The remote object stays alive while its call is in flight; its handlers capture nothing
    // of it, so it goes once the answer is in.
    auto remote = platform::remoting::RemoteObject::create(DESTINATION);
    remote->setChannelSet(Service::singletonChannelSet());
    if (s)
        remote->onResult = [s](const Service::ResultEvent& e) { s(e); };
    remote->onFault = [f](const Service::FaultEvent& e) {
        if (f)
            f(&e);
    };
    remote->call(QStringLiteral("exitWorkStation"));
}
void WorkStationStatusFacadeService::runWorkStation(SuccessHandler s, FaultHandler f)
{
    facade.send("runWorkStation", s, f);
}
void WorkStationStatusFacadeService::runWorkStationNoLogintime(SuccessHandler s, FaultHandler f)
{
    facade.send("runWorkStationNoLogintime", s, f);
}
// ---- lists

void WorkStationStatusFacadeService::listWorkStationStatusDto(SuccessHandler s, FaultHandler f)
{
    facade.send("listWorkStationStatusDto", s, f);
}
void WorkStationStatusFacadeService::listAuditWorkStationStatusDto(SuccessHandler s, FaultHandler f)
{
    facade.send("listAuditWorkStationStatusDto", s, f);
}
void WorkStationStatusFacadeService::listInterfaceWorkStationStatusDto(SuccessHandler s, FaultHandler f)
{
    facade.send("listInterfaceWorkStationStatusDto", s, f);
}
void WorkStationStatusFacadeService::listStationCountDto(const MaybeDate& beginDate, const MaybeDate& endDate,
                                                         SuccessHandler s, FaultHandler f)
{
    facade.send("listStationCountDto", s, f, beginDate, endDate);
}
void WorkStationStatusFacadeService::listStationCountDtoByCode(const MaybeDate& beginDate, const MaybeDate& endDate,
    const MaybeText& stationCode, const MaybeText& appCode, SuccessHandler s, FaultHandler f)
{
    facade.send("listStationCountDtoByCode", s, f, beginDate, endDate, stationCode, appCode);
}
void WorkStationStatusFacadeService::listStationDetail(const MaybeDate& beginDate, const MaybeDate& endDate,
                                                       const MaybeText& user, const MaybeText& city,
                                                       const MaybeText& station, const MaybeText& app,
                                                       const MaybeText& localIP, const MaybeText& wlanIP,
                                                       const MaybeText& firstResult, const MaybeText& pageSize,
                                                       SuccessHandler s, FaultHandler f)
{
    facade.send("listStationDetail", s, f, beginDate, endDate, user, city, station, app, localIP, wlanIP, firstResult,
                pageSize);
}
void WorkStationStatusFacadeService::countStationDetail(const MaybeDate& beginDate, const MaybeDate& endDate,
                                                        const MaybeText& user, const MaybeText& city,
                                                        const MaybeText& station, const MaybeText& app,
                                                        const MaybeText& localIP, const MaybeText& wlanIP,
                                                        SuccessHandler s, FaultHandler f)
{
    facade.send("countStationDetail", s, f, beginDate, endDate, user, city, station, app, localIP, wlanIP);
}
void WorkStationStatusFacadeService::listStationDetailCount(const MaybeDate& beginDate, const MaybeDate& endDate,
    const MaybeText& user, const MaybeText& city, const MaybeText& station, const MaybeText& app,
    const MaybeText& localIP, const MaybeText& wlanIP, const MaybeText& jd, const MaybeText& ms, SuccessHandler s,
    FaultHandler f)
{
    facade.send("listStationDetailCount", s, f, beginDate, endDate, user, city, station, app, localIP, wlanIP, jd, ms);
}
// ---- description

void WorkStationStatusFacadeService::updateWorkStationDescript(const MaybeText& workstationId,
    const MaybeText& descript, const MaybeText& descriptEn, const MaybeText& principal, const MaybeText& phone,
    SuccessHandler s, FaultHandler f)
{
    facade.send("updateWorkStationDescript", s, f, workstationId, descript, descriptEn, principal, phone);
}

} // namespace orvalen::service
