#pragma once
// One dish over the whole menu: its big picture, name with introduction and ingredients,
// price and a quantity stepper that writes straight into the cart. A swipe of 100 px or more
// goes to the previous or next dish of the menu's current list; a shorter tap closes it. One
// instance for the run, owned by the menu screen as a hidden layer that it keeps at its own size.
#include "ui/core/UIComponent.h"

#include "entity/PosPluAll.h"
#include "ui/layout/IVirtualLayoutView.h"

namespace pexo::component { class Image; class Label; }
namespace platform::display { class Sprite; }
namespace orvalen::component { class FoodNameWithDescript; class ItemRaidLabe; class NumericStepperForCusWithBigIcon; }

namespace orvalen::view::diancai {

class FoodPreviewView : public pexo::core::UIComponent {
public:
    static inline const QString SECOND_INSTANCE = QStringLiteral("FoodPreviewView must be single class");
    static inline const QString FOOD_PREVIEW_CLOSE = QStringLiteral("foodPreviewClose");
    static inline const QString NO_MORE = QStringLiteral("没有更多了");
    static constexpr double BAR_HEIGHT = 55;
    static constexpr double SWIPE = 100;

    static std::shared_ptr<FoodPreviewView> getInstance();
    FoodPreviewView();
    ~FoodPreviewView() override;
    static void resetForTests();

    const pexo::layout::DataProvider& dataProvider() const { return _dataProvider; }
    void setDataProvider(const pexo::layout::DataProvider& value);
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int value);

    void open();
    void close();
    // The stepper back to the cart's quantity of the dish shown.
    void reSetNumber();

    // The description lines of a dish: introduction, ingredients, gift mark, joined by "\r".
    static QString descriptionOf(const entity::PosPluAll& dish);
    std::shared_ptr<entity::PosPluAll> shownDish() const { return _dish; }

    // A horizontal gesture on the picture from press to release, in stage pixels.
    void gesture(double pressX, double releaseX);

    const std::shared_ptr<component::NumericStepperForCusWithBigIcon>& stepper() const { return _stepper; }
    const std::shared_ptr<pexo::component::Label>& soldOutDisplay() const { return _soldOut; }
    const std::shared_ptr<component::ItemRaidLabe>& variantDisplay() const { return _variant; }
    const std::shared_ptr<component::FoodNameWithDescript>& nameDisplay() const { return _name; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    void stepperChanged();
    void openVariants();

    pexo::layout::DataProvider _dataProvider;
    int _selectedIndex = -1;
    std::shared_ptr<entity::PosPluAll> _dish;
    std::optional<double> _pressX;
    std::shared_ptr<pexo::component::Image> _picture;
    std::shared_ptr<platform::display::Sprite> _bar;
    std::shared_ptr<component::FoodNameWithDescript> _name;
    std::shared_ptr<pexo::component::Label> _price;
    std::shared_ptr<pexo::component::Label> _quantityCaption;
    std::shared_ptr<component::NumericStepperForCusWithBigIcon> _stepper;
    std::shared_ptr<pexo::component::Label> _soldOut;
    std::shared_ptr<component::ItemRaidLabe> _variant;
};

} // namespace orvalen::view::diancai
