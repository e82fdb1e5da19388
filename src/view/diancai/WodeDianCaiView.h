#pragma once
// The cart of the ordering flow, the user's own order before it is sent: the shared cart's
// lines in rows (ItemRendererForWodeDianCai) under their column header, the total and count at
// the bottom, and the actions on it: quantity or temporary-dish editor for the selected line,
// cooking methods from its row, the whole-order remark, clearing, and holding or sending after
// the shift and password check.
//
// The screen has no cart of its own: every change goes through CartEditor, so the cart in
// memory and the cart table agree after each step and a refused write changes nothing (the
// user is told). It exists once: the view navigator makes it, a second construction throws.
//
//   "暂存" / "送单" ─> not an empty cart ─> shift and password (one dialog at a time)
//        ─ok─> the table map, in hold ("1") or send ("0") mode, with the chosen shift
#include "component/CusView.h"

#include "platform/core/Decimal.h"

#include <functional>
#include <memory>

namespace pexo::component { class Button; class Label; class List; }
namespace platform::display { class Bitmap; class Sprite; }
namespace orvalen::component { class ButtonWithSelectedState; class LabelWithIcon; }
namespace orvalen::entity { class PosOrder; }
namespace orvalen::renderer { class ItemRendererForWodeDianCaiHeader; }
namespace orvalen::view::other { class DetailOpraEventFiveOr; class DetailOpraEventSeven; }

namespace orvalen::view::diancai {

class SessionHeaderLabels;

class WodeDianCaiView : public component::CusView {
public:
    static inline const QString SECOND_INSTANCE = QStringLiteral("WodeDianCaiView 必须是单例");
    static inline const QString NOT_ADDED = QStringLiteral("WodeDianCaiView 还没有被添加到视图中");
    static inline const QString CLEAR_QUESTION = QStringLiteral("是否确认清空已点菜?");
    static inline const QString EMPTY_SEND = QStringLiteral("还没有点菜,不能送单!");
    static inline const QString EMPTY_HOLD = QStringLiteral("还没有点菜,不能暂存!");
    static inline const QString HOLD = QStringLiteral("1");
    static inline const QString SEND = QStringLiteral("0");
    static constexpr double BOTTOM_BAR_HEIGHT = 64;
    static constexpr quint32 TOTAL_COLOR = 0xE53935;
    static constexpr quint32 ORANGE = 0xF08A24;

    WodeDianCaiView();
    ~WodeDianCaiView() override;

    // The one instance; throws NOT_ADDED before it was made.
    static std::shared_ptr<WodeDianCaiView> getInstance();
    // The same, or none.
    static std::shared_ptr<WodeDianCaiView> instance();
    // What the menu's cart badge does: the screen pushed on the main view and brought up to date.
    static std::shared_ptr<WodeDianCaiView> open();

    // Header texts, a fresh copy of the cart's lines, totals. With `saveListPosition` the list
    // scrolls back to where it was.
    void initPage(bool saveListPosition = false);
    // The table map gives its user label back when it returns here.
    void comebackButtion(const QString& text);

    // The buttons' actions.
    void quantity();
    void temporaryDish();
    void remark();
    void clear();
    void hold();
    void send();
    // The selected row's "烧法": the cooking-method dialog for `line`.
    void openCookingMethods(const std::shared_ptr<entity::PosOrder>& line);

    // Where the checked order goes: the table map, with its mode (HOLD or SEND) and the shift
    // chosen in the check (by default pushed on the navigator the screen lives in).
    std::function<void(const QString& flag, const QString& shift)> openTableMap;

    const std::shared_ptr<pexo::component::List>& cartList() const { return _list; }
    const std::shared_ptr<renderer::ItemRendererForWodeDianCaiHeader>& columnHeader() const { return _columns; }
    const std::shared_ptr<pexo::component::Label>& totalDisplay() const { return _total; }
    const std::shared_ptr<pexo::component::Label>& countDisplay() const { return _count; }
    // The title bar's hotel, outlet, user and date labels; none before the header is made.
    const SessionHeaderLabels* header() const { return _header.get(); }
    // The user label of the title bar (what the table map and the menu give back and take).
    std::shared_ptr<component::LabelWithIcon> userLabel() const;
    const std::shared_ptr<component::ButtonWithSelectedState>& numberButton() const { return _number; }
    const std::shared_ptr<component::ButtonWithSelectedState>& temporaryButton() const { return _temporary; }
    // Whether a shift and password check is open now.
    bool isVerifying() const { return _verifying; }

protected:
    void createHeader() override;
    void createChildren() override;
    void updateDisplayList() override;
    void backButton_clickHandler(platform::events::Event& event) override;

private:
    using LinePtr = std::shared_ptr<entity::PosOrder>;
    using EditApplier = std::function<bool(const LinePtr&, const other::DetailOpraEventFiveOr&, platform::core::Decimal)>;
    // The editor's answer for `line` is applied by `apply`; the list is refreshed after it.
    void whenEdited(platform::events::EventDispatcher& dialog, const LinePtr& line, const EditApplier& apply);
    std::shared_ptr<entity::PosOrder> selectedLine() const;
    void selectionChanged();
    void showTotals();
    void edited(bool saved);
    void verify(const QString& flag);
    void cookingMethodsChosen(const other::DetailOpraEventSeven& e);

    bool _english = false;
    bool _verifying = false;
    std::weak_ptr<entity::PosOrder> _methodLine;   // the line the cooking-method dialog is open for
    std::weak_ptr<const void> _noteListenedOn;     // the method dialog instance our handler is on
    std::unique_ptr<SessionHeaderLabels> _header;
    std::shared_ptr<platform::display::Sprite> _listGround;
    std::shared_ptr<renderer::ItemRendererForWodeDianCaiHeader> _columns;
    std::shared_ptr<pexo::component::List> _list;
    std::shared_ptr<platform::display::Sprite> _bar;
    std::shared_ptr<platform::display::Bitmap> _cartIcon;
    std::shared_ptr<pexo::component::Label> _totalCaption;
    std::shared_ptr<pexo::component::Label> _total;
    std::shared_ptr<pexo::component::Label> _count;
    std::shared_ptr<component::ButtonWithSelectedState> _remark;
    std::shared_ptr<component::ButtonWithSelectedState> _clear;
    std::shared_ptr<component::ButtonWithSelectedState> _number;
    std::shared_ptr<component::ButtonWithSelectedState> _temporary;
    std::shared_ptr<pexo::component::Button> _hold;
    std::shared_ptr<pexo::component::Button> _send;
};

} // namespace orvalen::view::diancai
