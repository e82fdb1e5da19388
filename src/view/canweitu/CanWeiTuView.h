#pragma once
// The table map for sending and holding: the tables of the current outlet as tiles, five a
// row, reached from the cart with `flag` "0" (send) or "1" (hold). A free table is opened here
// (KaiTaiView) and comes back occupied; a tap on an occupied table whose bill is open ("I")
// asks for confirmation and then puts the cart on that bill:
//
//   cache the lines ──> read the bill back ──> (send) turn the cached lines into order lines
//        ──> have the bill recomputed (not waited for) ──> cart emptied ──> "下单成功！"/"保存成功！"
//        ──> the outlet choice
//
// Retrying is safe. From the moment the lines go out to be cached the cart remembers the bill
// (cartBill): a later failure, a time-out or an answer lost in doubt leaves the lines where
// the server has them, and the user's next try on that table runs the same steps on the same
// bill, which holds each cart line once however often it is sent (the server knows the
// terminal's lines by their own id). A try on another table is refused while the remembered
// bill is open, so lines never end on two bills. The cart is emptied only after the server
// holds the lines; a cache the server refused outright forgets the bill again.
//
// The lines sent are copies: the whole-order remark is appended to the copies of a hold and
// their local remark copy (`info`) emptied, so a second try or a later send never carries the
// remark twice. An empty cart is not sent. A tap acts only while nothing else is under way,
// and each pop-up answers once.
#include "component/CusView.h"
#include "entity/PosOrder.h"
#include "service/Service.h"
#include "view/diancai/SessionHeaderLabels.h"

#include "platform/core/Value.h"

#include <QList>
#include <memory>
#include <optional>

namespace pexo::component { class List; }
namespace orvalen::component { class TextInputWithSearchIcon; }
namespace orvalen::entity { class PosMaster; }
namespace orvalen::view::other { class AlertView; }

namespace orvalen::view::canweitu {

class KaiTaiView;

class CanWeiTuView : public component::CusView {
public:
    static inline const QString TITLE = QStringLiteral("餐位图");
    static inline const QString SEARCH_PROMPT = QStringLiteral("快速查询");
    static inline const QString SEND = QStringLiteral("0");
    static inline const QString HOLD = QStringLiteral("1");
    static inline const QString RESERVED = QStringLiteral("该台位已被预订");
    static inline const QString BILL_NOT_FOUND = QStringLiteral("没找到该主单信息,请重新选择");
    static inline const QString RECOMPUTE_FAILED = QStringLiteral("主单重建失败");
    static inline const QString SAVED = QStringLiteral("保存成功！");
    static inline const QString ORDERED = QStringLiteral("下单成功！");
    static inline const QString EMPTY_CART = QStringLiteral("购物车中没有菜品，无需下单");
    static inline const QString NOT_FINISHED = QStringLiteral("菜品已保存到该桌账单，但本次操作未完成，请再次选择该桌继续");
    static constexpr double TILE_GAP = 10;
    static constexpr qint32 COLUMNS = 5;
    static constexpr qint64 FIRST_LOAD_DELAY_MS = 300;

    CanWeiTuView();
    ~CanWeiTuView() override;

    const QString& flag() const { return _flag; }
    void setFlag(const QString& value) { _flag = value; }
    const QString& currentPcode() const { return _currentPcode; }
    void setCurrentPcode(const QString& value) { _currentPcode = value; }
    const QString& currentShift() const { return _currentShift; }
    void setCurrentShift(const QString& value) { _currentShift = value; }
    const QString& accnt() const { return _accnt; }
    const QString& tableNo() const { return _tableNo; }

    // The map pushed on the navigator `from` lives in, in mode `flag` ("0" send, "1" hold) with
    // the shift chosen for it, for the current outlet, and loaded; none outside a navigator.
    static std::shared_ptr<CanWeiTuView> openFrom(pexo::core::UIComponent& from, const QString& flag, const QString& shift);

    // Reloads the map of the current outlet ("all" without one).
    void initData();
    void getTheData(const QString& sta, const QString& type, const QString& pccode);
    // The rows whose state is `state` (all for ""), by text.
    static QList<platform::core::Value> filterArr(const QList<platform::core::Value>& rows, const QString& state);
    // The rows whose code or name contains `text`, in any case; all for "".
    static QList<platform::core::Value> searchRows(const QList<platform::core::Value>& rows, const QString& text);

    // A tap on a tile, as the list reports it.
    void tableTapped(const platform::core::Value& row);

    // The bill the cart's lines went to and may be on, until they are known to be there and
    // the cart is emptied, or known not to be.
    struct CartBill {
        QString accnt;
        QString tableNo;
    };
    static const std::optional<CartBill>& cartBill();
    static QString pendingElsewhereText(const QString& tableNo);
    static QString stateRefusedText(const QString& state, bool hold);
    static QString confirmText(const QString& tableNo, bool hold, bool dalvex);
    // The lines to send: copies of the cart, their `info` empty, and for a hold the whole-order
    // remark appended to their cooking text and its codes to their method codes.
    static std::vector<std::shared_ptr<entity::PosOrder>> linesToSend(bool hold);
    // Forgets the remembered bill (tests start a fresh run).
    static void resetForTests();

    const QList<platform::core::Value>& rows() const { return _rows; }
    const QList<platform::core::Value>& shownRows() const { return _shown; }
    const std::shared_ptr<pexo::component::List>& list() const { return _list; }
    const std::shared_ptr<component::TextInputWithSearchIcon>& searchInput() const { return _search; }
    const diancai::SessionHeaderLabels& header() const { return _header; }
    // Whether a tap would act now.
    bool idle() const { return _phase == Phase::Idle; }

protected:
    void createChildren() override;
    void createHeader() override;
    void updateDisplayList() override;
    // Back to the cart, which takes this screen's user label; the cart is left as it is.
    void backButton_clickHandler(platform::events::Event& event) override;

private:
    enum class Phase { Idle, Opening, Asking, Confirming, Sending };

    void showRows(const QList<platform::core::Value>& rows);
    void clearSelection();
    void toIdle();
    void warn(const QString& text);
    void openTable(const platform::core::Value& row);
    void checkBill(const platform::core::Value& row);
    void billState(const std::optional<QString>& state);
    // The bill one attempt works on; a reload of the map meanwhile leaves it alone.
    struct Attempt {
        QString accnt;
        QString tableNo;
        bool hold = false;
    };
    void confirmed(const Attempt& attempt);
    void cache(const Attempt& attempt);
    void readBack(const Attempt& attempt);
    void toDetail(const Attempt& attempt, const std::shared_ptr<entity::PosMaster>& bill);
    void finish(const Attempt& attempt);
    void stopOnBill(const QString& why);
    void stopped(const service::Service::FaultEvent* fault, bool cacheCall);

    QString _flag = SEND;
    QString _currentPcode;
    QString _currentShift;
    QString _accnt;
    QString _tableNo;
    QString _tablePccode;
    Attempt _asked;  // the bill of the table being asked about
    bool _dalvexCheck = false;
    Phase _phase = Phase::Idle;
    QList<platform::core::Value> _rows;
    QList<platform::core::Value> _shown;
    std::shared_ptr<pexo::component::List> _list;
    std::shared_ptr<component::TextInputWithSearchIcon> _search;
    diancai::SessionHeaderLabels _header;
    std::shared_ptr<KaiTaiView> _opening;
    std::shared_ptr<other::AlertView> _question;
};

} // namespace orvalen::view::canweitu
