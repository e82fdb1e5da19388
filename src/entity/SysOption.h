#pragma once
// A system option, found by catalog and item within the hotel group and hotel (a synchronised code table).
#include "entity/OperationInfo.h"
#include <vector>

#define ORVALEN_SYSOPTION_FIELDS(F) \
    F(MaybeText, catalog, Catalog) \
    F(MaybeText, item, Item) \
    F(MaybeText, setValue, SetValue)         /* the hotel's value, which the readers return */ \
    F(MaybeText, defValue, DefValue) \
    F(MaybeText, isMod, IsMod, "F") \
    F(MaybeText, remark, Remark, "") \
    F(MaybeText, descriptEn, DescriptEn, "") \
    F(MaybeText, descript, Descript, "") \
    F(MaybeText, isHalt, IsHalt, "F") \
    F(MaybeText, listOrder, ListOrder, "0") \
    F(MaybeText, ctrlStr, CtrlStr)

namespace orvalen::entity {

class SysOption : public OperationInfo {
    ORVALEN_RECORD(SysOption, OperationInfo, ORVALEN_SYSOPTION_FIELDS)

public:
    static inline const QString CATALOG_POS = QStringLiteral("pos");
    static inline const QString CATALOG_INTERFACE = QStringLiteral("interface");
    static inline const QString ITEM_POS_URL = QStringLiteral("pos_url");
    static inline const QString ITEM_POS_ASSETS_URL = QStringLiteral("pos_assets_url");
    static inline const QString ITEM_OPEN_ITEM_LIMIT = QStringLiteral("open_item_limit");
    static inline const QString ITEM_STAND_NOT_ARROW_CANCEL = QStringLiteral("stand_not_arrow_cancel");

    // The first option of `rows` with this catalog and item in the hotel group and hotel, or null.
    static std::shared_ptr<SysOption> find(const std::vector<std::shared_ptr<SysOption>>& rows,
                                           const QString& hotelGroupId, const QString& hotelId,
                                           const QString& catalog, const QString& item);
    // The plain reader: the option's `setValue`, "" when there is no option or no value.
    static QString read(const std::vector<std::shared_ptr<SysOption>>& rows, const QString& hotelGroupId,
                        const QString& hotelId, const QString& catalog, const QString& item);

    // "pos"/"open_item_limit": "00000" stands for a value absent or shorter than 5 characters.
    static QString openItemLimit(const QString& value);
    // Position 3 of the open-item limit: a statistics code is required before opening a table.
    static bool requiresStatisticsCode(const QString& openItemLimitValue);
    // "pos"/"stand_not_arrow_cancel" "T": the main dish of a set menu cannot be returned.
    static bool forbidsSetMainDishReturn(const QString& value);
};

} // namespace orvalen::entity
