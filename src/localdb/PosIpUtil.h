#pragma once
// Read-only queries on the local cache that feed the ordering screens: an outlet's menu
// sections, dish categories, dishes and price variants, cooking methods, remarks and other
// code tables. Every query is scoped to the session's hotel group and hotel, keeps rows in
// use (isHalt "F") and binds every value from the session, an argument or the cache as a
// positional parameter. A query that finds nothing gives null, never an empty list, unless
// its comment says otherwise.
//
// Sections: 1. sections and categories  2. dishes  3. cooking methods  4. code tables
//
// Dish flag positions tested (PosPluAll.flag, counted from 0): 5 "1" recommended; 6 "0" kept
// by the non-pad lists; 8 "1" not offered on the pad. A flag too short for a position reads
// as empty there; an absent flag fails every flag test.
#include "RecordLists.h"

#include "dto/CondstDto.h"
#include "entity/CodeBase.h"
#include "entity/CodeTransaction.h"
#include "entity/PosConddtl.h"
#include "entity/PosCondst.h"
#include "entity/PosIp.h"
#include "entity/PosPccode.h"
#include "entity/PosPccodeNote.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"

#include "platform/core/MaybeText.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace orvalen::localdb {

class PosIpUtil {
public:
    PosIpUtil() = delete;
    using MaybeText = platform::core::MaybeText;
    using Codes = std::optional<QStringList>;  // absent or empty: no category filter

    // ---- 1. sections and categories ------------------------------------------------------
    // One CodeBase per link of the outlet in use whose section is in use: code, descript and
    // descriptEn of the section, by the section's list order.
    static TypedListPtr<entity::CodeBase> getPosNotesByPccode(const MaybeText& pcCode);
    static TypedListPtr<entity::PosSortAll> getPosSortAllByPccodePad(const MaybeText& pcCode);
    // `noteCodes`: section codes each followed by ","; every piece counts, the empty one too.
    static TypedListPtr<entity::PosSortAll> getPosSortAllByPccodeNotePad(const MaybeText& noteCodes);
    static TypedListPtr<entity::PosSortAll> getPosSortAll();
    // Link by link; an empty list (not null) when links exist but no category matches.
    static TypedListPtr<entity::PosSortAll> getPosSortAllByPccode(const MaybeText& pcCode);
    static TypedListPtr<entity::PosSortAll> getPosSortAllByPccodeNote(const MaybeText& noteCodes);

    // ---- 2. dishes -----------------------------------------------------------------------
    // With codes: the pad heads of those categories; without: the pad heads on the outlet's
    // path, by section, category, list order and code. With the variant count.
    static TypedListPtr<entity::PosPluAll> getPosPluAllByCodeInitPad(const Codes& sort, const MaybeText& pcCode);
    static TypedListPtr<entity::PosPluAll> getPosPluAllByCodePad(const MaybeText& sort);
    static TypedListPtr<entity::PosPluAll> getPosPluAllRecommendBySort(bool isPadFlag, const Codes& sort);
    // The head (when its uidCode is its own code) and its variants; no flag test.
    static TypedListPtr<entity::PosPluAll> getPosPluAllManyPriceInfoByAccnt(const MaybeText& uidCode);
    static TypedListPtr<entity::PosPluAll> getPosPluAllByCode(const MaybeText& sort);
    static TypedListPtr<entity::PosPluAll> getPosPluAllByCodeMobile(const MaybeText& sort);
    static TypedListPtr<entity::PosPluAll> getPosPluAllRecommend(bool isPadFlag);
    static TypedListPtr<entity::PosPluAll> getPosPluAllByCodeInit(const Codes& sort);
    static TypedListPtr<entity::PosPluAll> getPosPluAllByCodeInitMobile(const Codes& sort);
    // Plain rows: every dish field plus descriptSort and descriptEnSort of its category.
    static RowListPtr getPosPluAllForModelByCodeInit(const Codes& sort);
    static TypedListPtr<entity::PosPluAll> getPosPluAllByCodeRealitionPccode(const MaybeText& pcCode);
    static TypedListPtr<entity::PosPluAll> getPosPluDetailByPluCode(const MaybeText& pluCodeort);
    static TypedListPtr<entity::PosPluAll> getPpluConddtls(const MaybeText& code);
    static TypedListPtr<entity::PosPccode> getPosPccodeInfoByAccnt(const MaybeText& code);

    // ---- 3. cooking methods ----------------------------------------------------------------
    static inline const QString PRIVATE_METHODS = QStringLiteral("私有烧法");
    // The dish's own methods; a CondstDto without type and list when none of the named codes
    // is found; null when the dish is missing or names no code.
    static std::shared_ptr<dto::CondstDto> getPrivateConddtlByPluCode(const MaybeText& pluCodeort);
    // One group per applicable group with a method in use; an empty list, never null.
    static std::vector<std::shared_ptr<dto::CondstDto>> getCondstRealitonSortCodeDto(int servenType, const MaybeText& pluCode,
                                                                                     const MaybeText& sortCode);
    static std::vector<std::shared_ptr<dto::CondstDto>> getCondstDto();
    static TypedListPtr<entity::PosCondst> getCondst1();
    static TypedListPtr<entity::PosConddtl> getCondst2(const MaybeText& pCode);
    static TypedListPtr<entity::PosConddtl> getCondst3();

    // ---- 4. code tables ------------------------------------------------------------------
    static TypedListPtr<entity::CodeBase> getCodeBaseByParentCode(const MaybeText& parentCode);
    static TypedListPtr<entity::CodeBase> getCodeBaseByParentCodePad(const MaybeText& parentCode);
    static TypedListPtr<entity::CodeBase> getPosRemarks();
    static TypedListPtr<entity::CodeTransaction> getCodeTranSaction();
    static TypedListPtr<entity::CodeTransaction> getCodeTranSactionByCode(const MaybeText& code);
    static TypedListPtr<entity::CodeTransaction> getCodeTranSactionByCodeWithOutPos(const MaybeText& code);
    static TypedListPtr<entity::CodeTransaction> getCodeTranSactionByCatPosting(const MaybeText& catPosting);
    static TypedListPtr<entity::PosIp> getPosIp();
    static std::shared_ptr<entity::PosIp> getPosIpByCode(const MaybeText& code);
    // The distinct values, in the order of first appearance.
    static QStringList toSetArray(const QStringList& values);
};

} // namespace orvalen::localdb
