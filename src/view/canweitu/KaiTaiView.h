#pragma once
// Opening a table: a new bill on a free table, with its guest count and, where the hotel asks
// for one, a statistics code. "确定" checks the user's right to open a bill, saves the bill and
// answers "ok" once it exists; "取消" answers "cancel". The opener removes the pop-up on either
// answer; a refusal or a failed save keeps it open for another try.
//
// While a save is under way a further "确定" does nothing, and after "ok" nothing answers
// again: however often it is pressed, one table opening sends one bill.
#include "component/PanelWithSmallBackground.h"
#include "entity/PosMaster.h"

#include <memory>

namespace pexo::component { class Label; }
namespace orvalen::component { class ButtonWithBlackBackground; class NumericStepperForCus; class TextInputWithIcon; }

namespace orvalen::view::canweitu {

class KaiTaiView : public component::PanelWithSmallBackground {
public:
    static inline const QString TITLE = QStringLiteral("开台");
    static inline const QString RIGHT_CODE = QStringLiteral("pos!posOrder!create");
    static inline const QString ALERT_TITLE = QStringLiteral("提示信息:");
    static inline const QString CODE_REQUIRED = QStringLiteral("必须选择统计码！");
    static inline const QString CODE_PROMPT = QStringLiteral("统计码");
    static inline const QString DEFAULT_ITEM_LIMIT = QStringLiteral("00000");
    static constexpr double WIDTH = 340;
    static constexpr double HEIGHT = 290;
    static constexpr double MAX_GUESTS = 9999;

    KaiTaiView();
    ~KaiTaiView() override;

    const QString& tableNo() const { return _tableNo; }
    void setTableNo(const QString& value) { _tableNo = value; }
    const QString& pccode() const { return _pccode; }
    void setPccode(const QString& value) { _pccode = value; }
    const QString& pcCodeDesc() const { return _pcCodeDesc; }
    void setPcCodeDesc(const QString& value) { _pcCodeDesc = value; }
    const QString& doType() const { return _doType; }
    // The option pos / open_item_limit as read by initData, "00000" when missing or short.
    const QString& itemLimit() const { return _itemLimit; }
    // The bill being opened; after "ok", the one saved.
    const std::shared_ptr<entity::PosMaster>& posMaster() const { return _posMaster; }

    // Shows the table number and reads the opening rules.
    void initData();
    // Whether the rules make the statistics code compulsory.
    static bool codeRequired(const QString& itemLimit);
    // The rules as they apply: the option's text, or "00000" when it is shorter than 5.
    static QString effectiveItemLimit(const QString& option);

    // The buttons and the statistics-code row as tapped.
    void confirm();
    void cancel();
    void openCodeChooser();
    // What the chooser hands back.
    void setStatisticsCode(const QString& code, const QString& descript);

    const std::shared_ptr<component::TextInputWithIcon>& tableInput() const { return _table; }
    const std::shared_ptr<component::NumericStepperForCus>& guestStepper() const { return _guests; }
    const std::shared_ptr<component::TextInputWithIcon>& codeInput() const { return _code; }

protected:
    void createChildren() override;
    void updateDisplayList() override;
    QSizeF defaultSize() const override { return {WIDTH, HEIGHT}; }

private:
    void saved(const QString& answer);
    void answerOk();
    void warn(const QString& text);

    QString _tableNo = QStringLiteral("");
    QString _pccode = QStringLiteral("");
    QString _pcCodeDesc = QStringLiteral("");
    QString _doType = QStringLiteral("");
    QString _itemLimit = DEFAULT_ITEM_LIMIT;
    std::shared_ptr<entity::PosMaster> _posMaster = entity::PosMaster::create();
    bool _saving = false;
    bool _answered = false;

    std::shared_ptr<component::TextInputWithIcon> _table;
    std::shared_ptr<pexo::component::Label> _guestsLabel;
    std::shared_ptr<component::NumericStepperForCus> _guests;
    std::shared_ptr<component::TextInputWithIcon> _code;
    std::shared_ptr<component::ButtonWithBlackBackground> _cancel;
    std::shared_ptr<component::ButtonWithBlackBackground> _ok;
};

} // namespace orvalen::view::canweitu
