/*
 * Collects the descriptors of the record classes into one sorted list, finds a descriptor in it by
 * wire name or class name, and registers the wire names with a type registry. A class enters the
 * list through kClasses alone; kRegistrationOrder only decides its place, so a name there that
 * matches no class in kClasses has no effect. The first call of all() builds the list, and both
 * look-ups and the registration read it from there. Building it registers nothing:
 * registerWireClasses has to be called for that.
 */
#include "RecordCatalog.h"

#include "Record.h"

#include <algorithm>

// Login context, menu, code tables, bills and order lines.
#include "entity/BaseEntity.h"
#include "entity/EntityInfo.h"
#include "entity/OperationInfo.h"
#include "entity/App.h"
#include "entity/CodeBase.h"
#include "entity/CodeCache.h"
#include "entity/CodeTransaction.h"
#include "entity/EdmVerify.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "entity/MrtReport.h"
#include "entity/PosAccess.h"
#include "entity/PosConddtl.h"
#include "entity/PosCondst.h"
#include "entity/PosDetail.h"
#include "entity/PosIp.h"
#include "entity/PosMaster.h"
#include "entity/PosOrder.h"
#include "entity/PosPccode.h"
#include "entity/PosPccodeNote.h"
#include "entity/PosPccodeNoteType.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"
#include "entity/SysOption.h"
#include "entity/User.h"
#include "entity/WorkStation.h"
#include "dto/CondstDto.h"
#include "dto/LocalPluDto.h"
#include "dto/LoginAppDto.h"
#include "dto/OrderPageDto.h"
#include "dto/PosMasterDto.h"
#include "dto/SessionDto.h"
#include "dto/UserDto.h"
// Staff rights, value objects, tables and stations, other menu transfer records, payments and
// outside-platform records.
#include "entity/PosRoleAuth.h"
#include "entity/PosRoleDiscounts.h"
#include "entity/PosUserCfgUserRole.h"
#include "entity/PosUserRole.h"
#include "entity/UserPosAuth.h"
#include "entity/UserPosAuthUserAuth.h"
#include "entity/PosAccount.h"
#include "entity/PosCouponType.h"
#include "entity/PosCouponUserDetail.h"
#include "entity/PosHotelTransfer.h"
#include "entity/PosMeituanHexiaoRecord.h"
#include "entity/PosMeituanRecord.h"
#include "entity/PosMeituanSetForWSId.h"
#include "entity/PosMeituanSetWorkstation.h"
#include "entity/PosPay.h"
#include "entity/QRCodeRSDto.h"
#include "entity/ReceiptEnterprise.h"
#include "entity/WeChatPosMaster.h"
#include "dto/KestroInvoiceInfo.h"
#include "dto/POSInterfaceScanDto.h"
#include "dto/PosCheckOutInfoDto.h"
#include "dto/PosReceiptListDto.h"
#include "dto/ScanPayInfoDto.h"
#include "entity/PosHotPlu.h"
#include "entity/PosKitchenScreenMessage.h"
#include "entity/PosOpenFoodHistory.h"
#include "entity/PosPccodeTable.h"
#include "entity/PosPluModel.h"
#include "entity/PosPluTimeRule.h"
#include "entity/PosPrinter.h"
#include "entity/PosRes.h"
#include "entity/PosResLocal.h"
#include "entity/PosResLocalOrder.h"
#include "entity/PosStation.h"
#include "entity/PosTableMap.h"
#include "entity/PosTimingPluNote.h"
#include "entity/PosVirtualStation.h"
#include "dto/PosPluDto.h"
#include "dto/QueryConditionDto.h"
#include "vo/CompressedResult.h"
#include "vo/Locale.h"
#include "vo/LocalStore.h"
#include "vo/LocaleXml.h"
#include "vo/OperationVO.h"
#include "vo/ROResult.h"

namespace orvalen::entity {

namespace {
using DescriptorOf = const RecordDescriptor& (*)();

// Every record class of the model, in no particular order.
const DescriptorOf kClasses[] = {
    // record bases
    &BaseEntity::descriptor, &EntityInfo::descriptor, &OperationInfo::descriptor,
    // login context
    &User::descriptor, &WorkStation::descriptor, &Hotel::descriptor, &HotelGroup::descriptor, &App::descriptor,
    &dto::UserDto::descriptor, &dto::SessionDto::descriptor, &dto::LoginAppDto::descriptor,
    // menu
    &PosPluAll::descriptor, &PosSortAll::descriptor, &PosPccodeNote::descriptor, &PosPccodeNoteType::descriptor,
    &PosAccess::descriptor, &PosPccode::descriptor,
    // code tables, system options and cooking methods
    &CodeBase::descriptor, &SysOption::descriptor, &CodeCache::descriptor, &PosCondst::descriptor,
    &PosConddtl::descriptor, &dto::CondstDto::descriptor, &CodeTransaction::descriptor, &MrtReport::descriptor,
    &PosIp::descriptor, &EdmVerify::descriptor,
    // bills and order lines
    &PosMaster::descriptor, &PosDetail::descriptor, &PosOrder::descriptor, &dto::PosMasterDto::descriptor,
    &dto::LocalPluDto::descriptor, &dto::OrderPageDto::descriptor,
    // staff rights
    &UserPosAuth::descriptor, &UserPosAuthUserAuth::descriptor, &PosUserCfgUserRole::descriptor,
    &PosUserRole::descriptor, &PosRoleAuth::descriptor, &PosRoleDiscounts::descriptor,
    &dto::QueryConditionDto::descriptor,
    // small value objects
    &vo::LocalStore::descriptor, &vo::ROResult::descriptor, &vo::CompressedResult::descriptor,
    &vo::OperationVO::descriptor, &vo::Locale::descriptor, &vo::LocaleXml::descriptor,
    // tables, stations, printers and reservations
    &PosStation::descriptor, &PosVirtualStation::descriptor, &PosRes::descriptor, &PosPrinter::descriptor,
    &PosTableMap::descriptor, &PosResLocal::descriptor, &PosPccodeTable::descriptor, &PosResLocalOrder::descriptor,
    &PosKitchenScreenMessage::descriptor,
    // other menu transfer records
    &dto::PosPluDto::descriptor, &PosOpenFoodHistory::descriptor, &PosTimingPluNote::descriptor,
    &PosPluTimeRule::descriptor, &PosHotPlu::descriptor, &PosPluModel::descriptor,
    // payments, accounts, coupons and receipts
    &PosAccount::descriptor, &PosPay::descriptor, &WeChatPosMaster::descriptor, &PosCouponType::descriptor,
    &PosCouponUserDetail::descriptor, &dto::POSInterfaceScanDto::descriptor, &dto::PosCheckOutInfoDto::descriptor,
    &PosHotelTransfer::descriptor, &ReceiptEnterprise::descriptor, &dto::PosReceiptListDto::descriptor,
    &dto::KestroInvoiceInfo::descriptor, &QRCodeRSDto::descriptor, &dto::ScanPayInfoDto::descriptor,
    // outside-platform records
    &PosMeituanRecord::descriptor, &PosMeituanHexiaoRecord::descriptor, &PosMeituanSetForWSId::descriptor,
    &PosMeituanSetWorkstation::descriptor,
};

// The order in which the wire names are registered; classes missing here come after, in the
// order above.
const char* const kRegistrationOrder[] = {
    "com.orvalen.dto.LoginAppDto", "com.orvalen.dto.UserDto", "com.orvalen.entity.App",
    "com.orvalen.entity.HotelGroup", "com.orvalen.entity.WorkStation", "com.orvalen.entity.Hotel",
    "com.orvalen.entity.User", "com.orvalen.vo.LocalStore", "com.orvalen.util.ROResult",
    "com.orvalen.util.CompressedResult", "com.orvalen.entity.CodeTransaction", "com.orvalen.entity.PosCondst",
    "com.orvalen.entity.PosConddtl", "com.orvalen.entity.PosPccodeNote",
    "com.orvalen.entity.PosPccodeNoteType", "com.orvalen.entity.PosDetail", "com.orvalen.entity.PosOrder",
    "com.orvalen.entity.PosSortAll", "com.orvalen.entity.PosPluAll", "com.orvalen.entity.PosAccess",
    "com.orvalen.entity.PosStation", "com.orvalen.entity.PosVirtualStation", "com.orvalen.entity.CodeBase",
    "com.orvalen.entity.CodeCache", "com.orvalen.entity.SysOption", "com.orvalen.entity.PosIp",
    "com.orvalen.entity.PosAccount", "com.orvalen.entity.PosPay", "com.orvalen.entity.PosRes",
    "com.orvalen.entity.PosMaster", "com.orvalen.entity.WeChatPosMaster", "com.orvalen.entity.MrtReport",
    "com.orvalen.entity.PosCouponType", "com.orvalen.entity.PosCouponUserDetail",
    "com.orvalen.entity.EdmVerify", "com.orvalen.dto.PosMasterDto", "com.orvalen.dto.CondstDto",
    "com.orvalen.dto.OrderPageDto", "com.orvalen.dto.PosPluDto", "com.orvalen.dto.POSInterfaceScanDto",
    "com.orvalen.dto.PosCheckOutInfoDto", "com.orvalen.entity.UserPosAuth",
    "com.orvalen.entity.UserPosAuthUserAuth", "com.orvalen.dto.SessionDto",
    "com.orvalen.entity.PosHotelTransfer", "com.orvalen.entity.PosOpenFoodHistory",
    "com.orvalen.entity.PosPrinter", "com.orvalen.entity.ReceiptEnterprise", "com.orvalen.entity.PosTableMap",
    "com.orvalen.dto.PosReceiptListDto", "com.orvalen.dto.opera.QueryConditionDto",
    "com.orvalen.dto.KestroInvoiceInfo", "com.orvalen.entity.PosTimingPluNote",
    "com.orvalen.entity.PosPluTimeRule", "com.orvalen.entity.PosHotPlu",
    "com.orvalen.entity.PosUserCfgUserRole", "com.orvalen.entity.PosUserRole",
    "com.orvalen.entity.PosRoleAuth", "com.orvalen.entity.PosResLocal", "com.orvalen.entity.PosPccodeTable",
    "com.orvalen.entity.PosResLocalOrder",
};
} // namespace

// Returns the same vector on each call. The pointers lead to the static descriptors of the
// classes, so callers may keep them but must not delete them.
const std::vector<const RecordDescriptor*>& RecordCatalog::all()
{
    // C++ initialises a local static once, even when several threads arrive together. The first
    // call pays for building and sorting; later ones only return the reference.
    static const std::vector<const RecordDescriptor*> list = [] {
        std::vector<const RecordDescriptor*> out;
        // Calling d() builds a descriptor if that has not happened yet, so the list does not
        // depend on the order in which source files initialise their statics.
        for (DescriptorOf d : kClasses)
            out.push_back(&d());
        // Gives the sort position of a class. The table has 61 names, so listed classes rank 0 to
        // 60, other classes with a wire name 61, and classes without one 62. PosVirtualStation
        // ranks 21 and PosUserRole 56, so the station comes first although kClasses names the role
        // earlier.
        const auto rank = [](const RecordDescriptor* d) -> size_t {
            // Classes without a wire name go to the very end but stay in the list, because
            // byClassName must still find them.
            if (d->wireName().isEmpty())
                return std::size(kRegistrationOrder) + 1;
            // The match is exact, case included. A misspelt entry in the table raises no error;
            // its class just falls back among the unlisted ones.
            for (size_t i = 0; i < std::size(kRegistrationOrder); ++i)
                if (d->wireName() == QLatin1String(kRegistrationOrder[i]))
                    return i;
            return std::size(kRegistrationOrder);
        };
        // The sort must be stable: the classes that share rank 61 or 62 compare as equal, and only
        // a stable sort keeps them in the order of kClasses. The rank is searched anew for each
        // comparison, a cost paid once because the list is kept.
        std::stable_sort(out.begin(), out.end(),
                         [&](const RecordDescriptor* a, const RecordDescriptor* b) { return rank(a) < rank(b); });
        return out;
    }();
    return list;
}

// Finds the class for a full wire name such as "com.orvalen.entity.PosUserRole"; null when no
// class carries it. If two classes had the same name, the one earlier in the sorted list would
// win.
const RecordDescriptor* RecordCatalog::byWireName(const QString& wireName)
{
    // Classes without a wire name all have an empty one, so without this test an empty name would
    // return the first of them, an arbitrary class.
    if (wireName.isEmpty())
        return nullptr;
    // A linear scan, so a caller with many records of one class does better to keep the pointer it
    // gets.
    for (const RecordDescriptor* d : all())
        if (d->wireName() == wireName)
            return d;
    return nullptr;
}

// Finds a class by its descriptor's class name, which also reaches classes that have no wire name;
// null when nothing matches. Record::className() answers the wire name instead, so its result
// belongs in byWireName and not here.
const RecordDescriptor* RecordCatalog::byClassName(const QString& className)
{
    for (const RecordDescriptor* d : all())
        if (d->className() == className)
            return d;
    return nullptr;
}

// Makes the wire names known to the given registry, each with a function that creates an empty
// record of its class. A new record class needs no change here: an entry in kClasses and a wire
// name in its definition are enough.
void RecordCatalog::registerWireClasses(platform::core::TypeRegistry& registry)
{
    // Registration follows the sorted list: first the names in kRegistrationOrder, then the
    // remaining named classes in the order of kClasses.
    for (const RecordDescriptor* d : all()) {
        // Without a wire name there is no key to register under, and several classes would
        // otherwise compete for the empty one.
        if (d->wireName().isEmpty())
            continue;
        // Captures the pointer by value, since the loop variable is gone by the time the registry
        // calls the function; the descriptor itself is static and outlives the loop.
        registry.registerClass(d->wireName(), [d]() -> std::shared_ptr<platform::core::TypedObject> { return d->create(); });
    }
}

} // namespace orvalen::entity
