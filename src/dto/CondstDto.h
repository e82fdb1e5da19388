#pragma once
// One group of cooking methods as the cooking-method dialog shows it; built by the local
// queries, never stored or sent.
#include "entity/Record.h"
#include "entity/PosConddtl.h"
#include "entity/PosCondst.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"
#include <vector>

#define ORVALEN_CONDSTDTO_FIELDS(F) \
    F(MaybeText, type, Type)              /* the tab's label */ \
    F(RecordList<PosConddtl>, list, List)

namespace orvalen::dto {

using ::orvalen::entity::PosConddtl;
using ::orvalen::entity::Record;
using ::orvalen::entity::MaybeText;
using ::orvalen::entity::RecordList;

class CondstDto : public Record {
    ORVALEN_RECORD(CondstDto, Record, ORVALEN_CONDSTDTO_FIELDS)

public:
    static inline const QString PRIVATE_GROUP_LABEL = QStringLiteral("私有烧法");

    // The cooking methods a dish offers, as the dialog's groups: first its private methods
    // (those in use named by the dish's `condgp1`, then its category's `condst`, each code
    // once) labelled "私有烧法", then every group in use that applies to the dish's category,
    // by `listOrder` and `code`, each with its methods in use in the same order. Groups
    // without methods are left out; `chinese` picks `descript` or `descriptEn` as a label.
    static std::vector<std::shared_ptr<CondstDto>> offeredFor(
        const ::orvalen::entity::PosPluAll& dish, const ::orvalen::entity::PosSortAll* category,
        const std::vector<std::shared_ptr<::orvalen::entity::PosCondst>>& groups,
        const std::vector<std::shared_ptr<::orvalen::entity::PosConddtl>>& methods, bool chinese = true);
};

} // namespace orvalen::dto
