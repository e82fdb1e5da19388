#pragma once
// The dishes on the open bill of one table, reached from the table map of the menu: the lines
// sent to the bill and those held on it, with their total amount and quantity. From here the
// held lines are sent ("确认下单"), a held line deleted ("删除"), or a sent dish returned
// ("退菜", under the user's right or a manager's authorisation, through the return dialog).
//
// Each entry (initPage) first forgets the bill, the list and the totals of the last visit, so
// nothing of another table stays on screen while the new bill loads, and an answer that comes
// back after a newer entry is dropped. Every action works on the bill loaded for the table the
// screen was opened for; without one it does nothing. After sending, deleting or returning,
// the server recomputes the bill before the page is loaded again, as the send from the cart
// has it done.
//
// The one instance lives with the view navigator; a second construction throws.
#include "component/CusView.h"

#include "dto/PosMasterDto.h"
#include "service/FacadeCall.h"
#include "view/diancai/SessionHeaderLabels.h"

#include "platform/core/Decimal.h"

namespace pexo::component { class Label; class List; }
namespace orvalen::component { class ButtonWithBlackBackground; }
namespace orvalen::renderer { class DianCaiDetailColumnHeader; }

namespace orvalen::view::diancai {

class DetailDelView;

class DianCaiDetailView : public component::CusView {
public:
    static inline const QString SECOND_INSTANCE = QStringLiteral("DianCaiDetailView 必须是单例");
    static inline const QString NOT_YET_MADE = QStringLiteral("DianCaiDetailView 还没有被添加到视图中");
    static inline const QString BILL_NOT_FOUND = QStringLiteral("没找到该主单信息,请重新选择");
    static inline const QString BILL_NOT_OPEN = QStringLiteral("主单不为登记状态，不能进行退菜操作");
    static inline const QString QUANTITY_NOT_POSITIVE = QStringLiteral("数量小于等于0，不能进行退菜操作");
    static inline const QString SET_MENU_MAIN = QStringLiteral("套餐主菜不允许使用退菜功能!");
    static inline const QString RECOMPUTE_FAILED = QStringLiteral("主单重建失败");
    static inline const QString RIGHT_DELETE = QStringLiteral("pos!posOrder!delete");
    static inline const QString RIGHT_WINE_DELETE = QStringLiteral("pos!posOrder!wineDelete");

    DianCaiDetailView();
    ~DianCaiDetailView() override;
    static std::shared_ptr<DianCaiDetailView> getInstance();
    static void resetForTests();

    QString accnt;
    QString tableNo;
    QString localPccodeDescript;

    // Fills the header and loads the bill afresh.
    void initPage();

    // What the buttons do.
    void sendHeldLines();
    void deleteHeldLine();
    void returnDish();
    void goBack();

    // The totals of lines as the footer shows them.
    struct Totals {
        platform::core::Decimal amount;
        platform::core::Decimal quantity;
    };
    static Totals totalsOf(const std::vector<platform::core::Value>& lines);

    const std::shared_ptr<dto::PosMasterDto>& posMasterDto() const { return _posMasterDto; }
    const std::shared_ptr<entity::PosMaster>& posMaster() const { return _posMaster; }
    const std::vector<platform::core::Value>& lines() const { return _lines; }
    const std::shared_ptr<pexo::component::List>& lineList() const { return _list; }
    const std::shared_ptr<pexo::component::Label>& amountDisplay() const { return _amount; }
    const std::shared_ptr<pexo::component::Label>& quantityDisplay() const { return _quantity; }
    const std::shared_ptr<component::ButtonWithBlackBackground>& returnButton() const { return _return; }
    const std::shared_ptr<component::ButtonWithBlackBackground>& deleteButton() const { return _delete; }
    const std::shared_ptr<component::ButtonWithBlackBackground>& sendButton() const { return _send; }
    const SessionHeaderLabels& headerLabels() const { return _header; }

protected:
    void createChildren() override;
    void updateDisplayList() override;
    void backButton_clickHandler(platform::events::Event& event) override;

private:
    void load();
    void showBill(const std::shared_ptr<dto::PosMasterDto>& dto);
    void clearBill();
    void showTotals();
    void selectionChanged();
    // The selected line when it is one sent to the bill (list1) / held on it (list2).
    std::shared_ptr<entity::PosDetail> selectedSentLine() const;
    std::shared_ptr<entity::PosOrder> selectedHeldLine() const;
    // The bill of the last answer when it is the one of the table the screen shows.
    std::shared_ptr<entity::PosMaster> currentBill() const;
    void checkRight(const QString& code, std::function<void()> passed);
    void openReturn(const std::shared_ptr<entity::PosDetail>& line);
    // Sends one change of the bill (once at a time); on success the bill is recomputed.
    void changeBill(const std::function<void(service::SuccessHandler, service::FaultHandler)>& send);
    // Has the server recompute the bill, then loads the page again.
    void recomputeAndReload();
    void warn(const QString& text, const QString& title);

    SessionHeaderLabels _header;
    std::shared_ptr<renderer::DianCaiDetailColumnHeader> _columns;
    std::shared_ptr<pexo::core::UIComponent> _listGround;
    std::shared_ptr<pexo::component::List> _list;
    std::shared_ptr<pexo::core::UIComponent> _footer;
    std::shared_ptr<pexo::component::Label> _totalCaption;
    std::shared_ptr<pexo::component::Label> _amount;
    std::shared_ptr<pexo::component::Label> _quantity;
    std::shared_ptr<component::ButtonWithBlackBackground> _return;
    std::shared_ptr<component::ButtonWithBlackBackground> _delete;
    std::shared_ptr<component::ButtonWithBlackBackground> _send;
    std::shared_ptr<component::ButtonWithBlackBackground> _back;

    std::shared_ptr<dto::PosMasterDto> _posMasterDto;
    std::shared_ptr<entity::PosMaster> _posMaster;
    std::vector<platform::core::Value> _lines;
    size_t _sentCount = 0;       // the first lines of _lines are the sent ones
    quint64 _loadNumber = 0;     // the entry an answer belongs to
    bool _acting = false;        // a send, delete or recompute is under way
};

} // namespace orvalen::view::diancai
