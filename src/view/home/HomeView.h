#pragma once
// The outlet choice: one large tile per outlet the server offers this workstation. Choosing
// one makes it the current outlet, settles a cart left from another outlet, and opens its
// menu. The outlets are fetched 300 ms after the screen is built, and again while none came
// at a later visit (the navigator shows the kept screen again) or at a tap on the empty screen
// (after a reconnect the waiter stays here): a failed request must not leave ordering
// impossible until a restart.
#include "ui/core/UIComponent.h"

#include "platform/core/Value.h"

#include <functional>

namespace pexo::component { class List; }

namespace orvalen::view::home {

class HomeView : public pexo::core::UIComponent {
public:
    static inline const QString CART_QUESTION = QStringLiteral("营业点变更,是否要清空已点菜?");
    static constexpr qint64 LOAD_DELAY_MS = 300;
    static constexpr double TILE_WIDTH = 235, TILE_HEIGHT = 329, TILE_GAP = 20;

    HomeView();
    ~HomeView() override;

    // The outlets held, in the server's order.
    const QList<platform::core::Value>& outlets() const { return _outlets; }
    const std::shared_ptr<pexo::component::List>& outletList() const { return _list; }
    // Fetches the outlets now (when none are held).
    void loadOutlets();
    // A tap on the tile of outlet `index`, as the list reports it.
    void choose(int index);
    void setVisible(bool on) override;

    // How the menu is opened (the menu screen by default); tests may watch it.
    std::function<void(const QString& code, const QString& name, const QString& serveRate)> openMenu;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void visit();
    void setOutlet(const QString& code, const QString& name);
    void defaultOpenMenu(const QString& code, const QString& name, const QString& serveRate);

    QList<platform::core::Value> _outlets;
    std::shared_ptr<pexo::component::List> _list;
    bool _loading = false;  // a request for the outlets is out
};

} // namespace orvalen::view::home
