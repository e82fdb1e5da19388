#pragma once
// The cart badge: how many items the cart holds and what they cost, shared by the ordering
// screens (the menu shows it at its bottom left, the dish preview in its mini form). The
// screen that changed the cart computes both figures (CartAmounts) and hands them over as
// exact decimals; the badge only shows them. A tap is the ordinary click of the control; the
// screen showing it decides where it leads.
#include "platform/core/Decimal.h"
#include "ui/core/UIComponent.h"

#include <memory>

namespace pexo::component { class Label; }
namespace platform::display { class Bitmap; class Sprite; }

namespace orvalen::view::diancai {

class ShoppingCart : public pexo::core::UIComponent {
public:
    using Decimal = platform::core::Decimal;
    static inline const QString SECOND_INSTANCE = QStringLiteral("ShoppingCart must be a single case");

    // Made on first use; a second construction throws SECOND_INSTANCE.
    static std::shared_ptr<ShoppingCart> getInstance();
    ShoppingCart();
    ~ShoppingCart() override;

    Decimal num() const { return _num; }
    void setNum(Decimal value);
    Decimal price() const { return _price; }
    void setPrice(Decimal value);
    bool isMini() const { return _isMini; }
    void setIsMini(bool value);
    // Both figures of the shared cart at once.
    void showCart();

    // The texts as drawn (after a validation pass).
    QString countText() const;
    QString totalText() const;
    // How often the badge was redrawn: a value set again to what it holds redraws nothing.
    int redrawCount() const { return _redraws; }

    // Drops the instance (tests start a fresh run).
    static void resetForTests();

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    void changed();

    Decimal _num;
    Decimal _price;
    bool _isMini = false;
    int _redraws = 0;
    std::shared_ptr<platform::display::Sprite> _box;
    std::shared_ptr<platform::display::Sprite> _circle;
    std::shared_ptr<platform::display::Bitmap> _icon;
    std::shared_ptr<pexo::component::Label> _title;
    std::shared_ptr<pexo::component::Label> _total;
    std::shared_ptr<pexo::component::Label> _count;
};

} // namespace orvalen::view::diancai
