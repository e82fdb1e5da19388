#include "RecordCatalog.h"

#include "Record.h"

#include <algorithm>

// One line per record class. Classes with a wire name stand in the order in which they are
// registered; the ones that travel as plain objects follow.
#include "BaseEntity.h"
#include "EntityInfo.h"
#include "OperationInfo.h"
#include "PosAccount.h"
#include "PosCouponType.h"
#include "PosCouponUserDetail.h"
#include "PosHotPlu.h"
#include "PosHotelTransfer.h"
#include "PosIp.h"
#include "PosKitchenScreenMessage.h"
#include "PosMeituanHexiaoRecord.h"
#include "PosMeituanRecord.h"
#include "PosMeituanSetForWSId.h"
#include "PosMeituanSetWorkstation.h"
#include "PosOpenFoodHistory.h"
#include "PosPay.h"
#include "PosPccodeTable.h"
#include "PosPluModel.h"
#include "PosPluTimeRule.h"
#include "PosPrinter.h"
#include "PosRes.h"
#include "PosResLocal.h"
#include "PosResLocalOrder.h"
#include "PosRoleAuth.h"
#include "PosRoleDiscounts.h"
#include "PosStation.h"
#include "PosTableMap.h"
#include "PosTimingPluNote.h"
#include "PosUserCfgUserRole.h"
#include "PosUserRole.h"
#include "PosVirtualStation.h"
#include "QRCodeRSDto.h"
#include "ReceiptEnterprise.h"
#include "UserPosAuth.h"
#include "UserPosAuthUserAuth.h"
#include "WeChatPosMaster.h"
#include "dto/KestroInvoiceInfo.h"
#include "dto/POSInterfaceScanDto.h"
#include "dto/PosCheckOutInfoDto.h"
#include "dto/PosPluDto.h"
#include "dto/PosReceiptListDto.h"
#include "dto/QueryConditionDto.h"
#include "dto/ScanPayInfoDto.h"
#include "vo/CompressedResult.h"
#include "vo/LocalStore.h"
#include "vo/Locale.h"
#include "vo/LocaleXml.h"
#include "vo/OperationVO.h"
#include "vo/ROResult.h"

namespace orvalen::entity {

namespace {
using DescriptorOf = const RecordDescriptor& (*)();

const DescriptorOf kClasses[] = {
    // ---- registered under their wire names, in order
    &vo::LocalStore::descriptor,
    &vo::ROResult::descriptor,
    &vo::CompressedResult::descriptor,
    &PosStation::descriptor,
    &PosVirtualStation::descriptor,
    &PosIp::descriptor,
    &PosAccount::descriptor,
    &PosPay::descriptor,
    &PosRes::descriptor,
    &WeChatPosMaster::descriptor,
    &PosCouponType::descriptor,
    &PosCouponUserDetail::descriptor,
    &dto::PosPluDto::descriptor,
    &dto::POSInterfaceScanDto::descriptor,
    &dto::PosCheckOutInfoDto::descriptor,
    &UserPosAuth::descriptor,
    &UserPosAuthUserAuth::descriptor,
    &PosHotelTransfer::descriptor,
    &PosOpenFoodHistory::descriptor,
    &PosPrinter::descriptor,
    &ReceiptEnterprise::descriptor,
    &PosTableMap::descriptor,
    &dto::PosReceiptListDto::descriptor,
    &dto::QueryConditionDto::descriptor,
    &dto::KestroInvoiceInfo::descriptor,
    &PosTimingPluNote::descriptor,
    &PosPluTimeRule::descriptor,
    &PosHotPlu::descriptor,
    &PosUserCfgUserRole::descriptor,
    &PosUserRole::descriptor,
    &PosRoleAuth::descriptor,
    &PosResLocal::descriptor,
    &PosPccodeTable::descriptor,
    &PosResLocalOrder::descriptor,
    // ---- plain objects on the wire
    &BaseEntity::descriptor,
    &EntityInfo::descriptor,
    &OperationInfo::descriptor,
    &PosRoleDiscounts::descriptor,
    &vo::OperationVO::descriptor,
    &vo::Locale::descriptor,
    &vo::LocaleXml::descriptor,
    &PosKitchenScreenMessage::descriptor,
    &PosPluModel::descriptor,
    &QRCodeRSDto::descriptor,
    &dto::ScanPayInfoDto::descriptor,
    &PosMeituanRecord::descriptor,
    &PosMeituanHexiaoRecord::descriptor,
    &PosMeituanSetForWSId::descriptor,
    &PosMeituanSetWorkstation::descriptor,
};
} // namespace

const std::vector<const RecordDescriptor*>& RecordCatalog::all()
{
    static const std::vector<const RecordDescriptor*> list = [] {
        std::vector<const RecordDescriptor*> out;
        for (DescriptorOf d : kClasses)
            out.push_back(&d());
        std::stable_partition(out.begin(), out.end(), [](const RecordDescriptor* d) { return !d->wireName().isEmpty(); });
        return out;
    }();
    return list;
}

const RecordDescriptor* RecordCatalog::byWireName(const QString& wireName)
{
    if (wireName.isEmpty())
        return nullptr;
    for (const RecordDescriptor* d : all())
        if (d->wireName() == wireName)
            return d;
    return nullptr;
}

const RecordDescriptor* RecordCatalog::byClassName(const QString& className)
{
    for (const RecordDescriptor* d : all())
        if (d->className() == className)
            return d;
    return nullptr;
}

void RecordCatalog::registerWireClasses(platform::core::TypeRegistry& registry)
{
    for (const RecordDescriptor* d : all()) {
        if (d->wireName().isEmpty())
            continue;
        registry.registerClass(d->wireName(), [d]() -> std::shared_ptr<platform::core::TypedObject> { return d->create(); });
    }
}

} // namespace orvalen::entity
