#pragma once
// Saving code-table records ("posCodeFacade").
#include "service/FacadeCall.h"

#include "entity/PosIp.h"
#include "entity/PosPccodeTable.h"

namespace orvalen::service {

class PosCodeFacade {
public:
    PosCodeFacade() = delete;
    static inline const QString DESTINATION = QStringLiteral("posCodeFacade");
    static void getPosSortAll(SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- any code record
    static void saveCode(const AnyRecord& object, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateCode(const AnyRecord& object, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateCodeGroup(const AnyRecord& object, SuccessHandler success = nullptr,
                                FaultHandler fault = nullptr);
    static void deleteCode(const AnyRecord& object, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateCodeSta(const AnyRecord& object, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void saveCodeCollection(const AnyRecord& object, SuccessHandler success = nullptr,
                                   FaultHandler fault = nullptr);
    static void saveCodeGroup(const AnyRecord& object, const MaybeText& hotels, SuccessHandler success = nullptr,
                              FaultHandler fault = nullptr);

    // ---- interface-server addresses
    static void updatePosip(const std::shared_ptr<entity::PosIp>& posIp, SuccessHandler success = nullptr,
                            FaultHandler fault = nullptr);
    static void getPosIpAll(const std::shared_ptr<entity::PosIp>& posIp, SuccessHandler success = nullptr,
                            FaultHandler fault = nullptr);
    static void getPosIpByPosIp(const std::shared_ptr<entity::PosIp>& posIp, SuccessHandler success = nullptr,
                                FaultHandler fault = nullptr);
    static void getPosIpByCode(const MaybeText& code, SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- hotels and tables
    static void updateNewHotelInit(const MaybeText& hotelGroupID, const MaybeText& hotelid, const MaybeText& type,
                                   SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getPosPccodeTableList(const std::shared_ptr<entity::PosPccodeTable>& posTable,
                                      SuccessHandler success = nullptr, FaultHandler fault = nullptr);
};

} // namespace orvalen::service
