#pragma once
// The price-variant chooser of a dish sold in several variants: one tile per variant with the
// quantity chosen for it, a stepper for the selected one, and "确定" writing the variants
// changed in this opening into the cart (VariantChoice). A new pop-up per opening.
#include "VariantChoice.h"

#include "component/PanelWithSmallBackground.h"

namespace pexo::component { class Label; class List; }
namespace platform::display { class Shape; }
namespace orvalen::component { class ButtonWithBlackBackground; class NumericStepperForCus; class TextInputWithPrompt; }

namespace orvalen::view::diancai {

class DianCaiMorePriceChoose : public component::PanelWithSmallBackground {
public:
    DianCaiMorePriceChoose();
    ~DianCaiMorePriceChoose() override;

    // Opens a chooser for `head` as a modal pop-up that a tap outside closes, centred.
    static std::shared_ptr<DianCaiMorePriceChoose> openFor(std::shared_ptr<entity::PosPluAll> head);

    const std::shared_ptr<entity::PosPluAll>& pluAll() const { return _pluAll; }
    void setPluAll(std::shared_ptr<entity::PosPluAll> value);
    // Loads the variants and their cart quantities.
    void initData();

    void confirm();
    void cancel();

    const VariantChoice& choice() const { return _choice; }
    const std::shared_ptr<pexo::component::List>& variantList() const { return _list; }
    const std::shared_ptr<component::NumericStepperForCus>& stepper() const { return _stepper; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void tileTapped();
    void stepperChanged();
    void close();

    std::shared_ptr<entity::PosPluAll> _pluAll;
    VariantChoice _choice;
    bool _answered = false;
    std::shared_ptr<platform::display::Shape> _dividers;
    std::shared_ptr<pexo::component::Label> _nameCaption;
    std::shared_ptr<component::TextInputWithPrompt> _name;
    std::shared_ptr<pexo::component::List> _list;
    std::shared_ptr<component::NumericStepperForCus> _stepper;
    std::shared_ptr<component::ButtonWithBlackBackground> _cancel;
    std::shared_ptr<component::ButtonWithBlackBackground> _ok;
};

} // namespace orvalen::view::diancai
