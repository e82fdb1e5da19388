#include "PosTableFacade.h"

namespace orvalen::service {

namespace {
const FacadeCall facade{PosTableFacade::DESTINATION};
}

void PosTableFacade::getPosPccode(SuccessHandler s, FaultHandler f) { facade.send("getPosPccode", s, f); }
void PosTableFacade::getPosPccodeAll(SuccessHandler s, FaultHandler f) { facade.send("getPosPccodeAll", s, f); }
void PosTableFacade::getWorkStation(SuccessHandler s, FaultHandler f) { facade.send("getWorkStation", s, f); }
void PosTableFacade::getTableType(SuccessHandler s, FaultHandler f) { facade.send("getTableType", s, f); }
void PosTableFacade::getCashierData(SuccessHandler s, FaultHandler f)
{
    facade.sendWith(CallFlag::NoBusyMask, "getCashierData", s, f);
}
void PosTableFacade::getPosSortAll(const MaybeText& pcCode, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosSortAll", s, f, pcCode);
}
void PosTableFacade::getPosPluAllBySort(const MaybeText& workStaCode, SuccessHandler s, FaultHandler f)
{
    facade.send("getPosPluAllBySort", s, f, workStaCode);
}
void PosTableFacade::setCashier(const MaybeText& sort, SuccessHandler s, FaultHandler f)
{
    facade.send("setCashier", s, f, sort);
}

} // namespace orvalen::service
