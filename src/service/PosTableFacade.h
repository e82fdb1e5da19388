#pragma once
// Outlets, cashier shifts and tables of the catering server ("posTableFacade").
#include "service/FacadeCall.h"

namespace orvalen::service {

class PosTableFacade {
public:
    PosTableFacade() = delete;
    static inline const QString DESTINATION = QStringLiteral("posTableFacade");

    // The outlets: code, description, service rate.
    static void getPosPccode(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getPosPccodeAll(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getWorkStation(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getTableType(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The cashier shifts; runs in the background, without the busy mask.
    static void getCashierData(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getPosSortAll(const MaybeText& pcCode, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getPosPluAllBySort(const MaybeText& workStaCode, SuccessHandler success = nullptr,
                                   FaultHandler fault = nullptr);
    // Sets the session's cashier shift; answers the business date.
    static void setCashier(const MaybeText& sort, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
};

} // namespace orvalen::service
