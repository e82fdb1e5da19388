/*
 * Declares static calls for a workstation's state, its lists and its description, grouped under
 * one destination name. Every call returns void, so an answer or a fault reaches the caller
 * through the two trailing callbacks. Both default to nullptr, and a call may be made without
 * either.
 */
#pragma once
// The workstation's description and status ("workStationStatusFacadeService"). Begin and end
// dates are dates, every other argument text (firstResult and pageSize too).
#include "service/FacadeCall.h"


namespace orvalen::service {

class WorkStationStatusFacadeService {
public:
    // Deleted because there is no per-object state: calls are made on the class itself.
    WorkStationStatusFacadeService() = delete;
    // Being inline, the string can be defined in this header and still be one object for the whole
    // program. It is set up during static initialisation, so static initialisers in other source
    // files must not rely on it being ready.
    static inline const QString DESTINATION = QStringLiteral("workStationStatusFacadeService");

    // ---- status
    static void hungWorkStation(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Sent past every gate of the call objects: on the shared channel set but without the
    // request headers, the session gate, the idle lock, the busy mask, statistics or error
    // events. Without a fault callback a fault passes silently.
    static void exitWorkStation(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Callbacks are matched by position, so a lone one is taken as the success callback. To pass
    // just a fault callback, write runWorkStation(nullptr, onFault).
    static void runWorkStation(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void runWorkStationNoLogintime(SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- lists
    static void listWorkStationStatusDto(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Takes no dates, filters or page arguments, so a caller cannot narrow the list through the
    // call.
    static void listAuditWorkStationStatusDto(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void listInterfaceWorkStationStatusDto(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Both dates have the same type, so swapping them still compiles; begin comes first.
    static void listStationCountDto(const MaybeDate& beginDate, const MaybeDate& endDate,
                                    SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void listStationCountDtoByCode(const MaybeDate& beginDate, const MaybeDate& endDate,
                                          const MaybeText& stationCode, const MaybeText& appCode,
                                          SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Eight text arguments follow the dates, and the compiler cannot tell them apart, so check
    // their order at each call. Page numbers must be turned into text by the caller.
    static void listStationDetail(const MaybeDate& beginDate, const MaybeDate& endDate, const MaybeText& user,
                                  const MaybeText& city, const MaybeText& station, const MaybeText& app,
                                  const MaybeText& localIP, const MaybeText& wlanIP, const MaybeText& firstResult,
                                  const MaybeText& pageSize, SuccessHandler success = nullptr,
                                  FaultHandler fault = nullptr);
    // Takes the same eight filters in the same order as listStationDetail, without the two page
    // arguments. Pass equal values to both when the count is to go with that list.
    static void countStationDetail(const MaybeDate& beginDate, const MaybeDate& endDate, const MaybeText& user,
                                   const MaybeText& city, const MaybeText& station, const MaybeText& app,
                                   const MaybeText& localIP, const MaybeText& wlanIP, SuccessHandler success = nullptr,
                                   FaultHandler fault = nullptr);
    // Here jd and ms stand where listStationDetail has firstResult and pageSize, with the same
    // types. A call switched from one to the other still compiles, but its page values then arrive
    // as jd and ms.
    static void listStationDetailCount(const MaybeDate& beginDate, const MaybeDate& endDate, const MaybeText& user,
                                       const MaybeText& city, const MaybeText& station, const MaybeText& app,
                                       const MaybeText& localIP, const MaybeText& wlanIP, const MaybeText& jd,
                                       const MaybeText& ms, SuccessHandler success = nullptr,
                                       FaultHandler fault = nullptr);

    // ---- description
    static void updateWorkStationDescript(const MaybeText& workstationId, const MaybeText& descript,
                                          const MaybeText& descriptEn, const MaybeText& principal,
                                          const MaybeText& phone, SuccessHandler success = nullptr,
                                          FaultHandler fault = nullptr);
};

} // namespace orvalen::service
