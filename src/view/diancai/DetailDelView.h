#pragma once
// Returning all or part of one line already on a bill: a reason from the hotel's return
// reasons and a quantity, checked against the line before anything is sent. Reports
// "dealBack" once the server accepted the return and then takes itself off the screen; every
// refusal keeps it open with what the user typed.
//
// The quantity must be a number above 0 and not above the line's quantity (the smaller of the
// quantity the opener gave and the line's own); a set-menu main dish goes back whole or not
// at all, on either back end. While a return is under way a second "确定" sends nothing.
#include "view/other/DialogPanel.h"

#include "entity/CodeBase.h"
#include "entity/PosDetail.h"
#include "entity/PosMaster.h"

#include "platform/core/Decimal.h"

#include <optional>
#include <vector>

namespace pexo::component { class List; class TextInput; }

namespace orvalen::view::diancai {

class DetailDelView : public other::DialogPanel {
public:
    static inline const QString DEAL_BACK = QStringLiteral("dealBack");
    static inline const QString NO_REASON = QStringLiteral("请选择退菜理由!");
    static inline const QString TOO_MANY = QStringLiteral("退菜数量大于已点的菜品数量!");
    static inline const QString SET_MENU_WHOLE = QStringLiteral("退套菜只能全退，然后重新点！");
    static inline const QString BILL_NOT_FOUND = QStringLiteral("没找到该主单信息,请重新选择");
    static inline const QString IN_DOUBT = QStringLiteral("退菜未收到服务器确认，请查看已点菜品后再决定是否重退");
    static inline const QString BILL_NOT_OPEN = QStringLiteral("主单状态不是未结状态，不允许退菜!");
    static inline const QString REASON_PARENT = QStringLiteral("pos_return_reason");

    DetailDelView();
    ~DetailDelView() override;

    std::shared_ptr<entity::PosMaster> pm;
    std::shared_ptr<entity::PosDetail> posDetail;
    QString num = QStringLiteral("1");
    QString tableNo;

    // Puts `num` into the quantity field; without a whole-order remark the reason is cleared.
    void initData();

    // The most that may be returned of the line.
    platform::core::Decimal limit() const;
    // The checked quantity of a typed text, or none when it is out of range or no number.
    std::optional<platform::core::Decimal> acceptedQuantity(const QString& typed) const;

    const std::shared_ptr<pexo::component::List>& reasonList() const { return _list; }
    const std::shared_ptr<pexo::component::TextInput>& quantityInput() const { return _quantity; }
    const std::vector<std::shared_ptr<entity::CodeBase>>& reasons() const { return _reasons; }
    bool sending() const { return _sending; }

protected:
    QSizeF defaultSize() const override { return {640, 440}; }
    void createChildren() override;
    void updateDisplayList() override;
    bool accept() override;

private:
    void sendReturn(const entity::CodeBase& reason, const QString& typed);
    void sendDalvexReturn(const entity::CodeBase& reason, platform::core::Decimal quantity);
    void returned();
    void refused(const QString& text, const QString& title = QString());

    std::vector<std::shared_ptr<entity::CodeBase>> _reasons;
    std::shared_ptr<pexo::component::List> _list;
    std::shared_ptr<pexo::component::Label> _quantityCaption;
    std::shared_ptr<pexo::component::TextInput> _quantity;
    bool _sending = false;
};

} // namespace orvalen::view::diancai
