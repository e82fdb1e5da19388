#pragma once
// The tile of one dish on the menu's dish pages: its picture, name and price, a quantity
// stepper that writes straight into the cart, the sold-out mark and, for a dish sold in
// several variants, the tag that opens the variant chooser instead of the stepper.
//
// Each stepper change goes through the cart core (CartEditor), so the in-memory cart and the
// cart table agree after it, and then the badge shows the cart's new figures. The tile works
// on the dish it shows at the moment of the change, also when it was given another dish while
// its picture was still loading.
#include "ui/component/DefaultItemRenderer.h"

#include "entity/PosPluAll.h"

namespace pexo::component { class Image; class Label; }
namespace orvalen::component { class CusLabelRoll; class ItemRaidLabe; class NumericStepperForCus; }

namespace orvalen::renderer {

class ItemRendererForFood : public pexo::component::DefaultItemRenderer {
public:
    static inline const QString SOLD_OUT = QStringLiteral("售罄");
    static inline const QString CHOOSE_VARIANT = QStringLiteral("请选择规格");
    static constexpr double STRIP_HEIGHT = 30;

    ItemRendererForFood();
    ~ItemRendererForFood() override;

    void setData(const platform::core::Value& value) override;
    std::shared_ptr<entity::PosPluAll> dish() const;

    // The price as rich text: the dish's texts escaped, so a "<" in a unit is shown, not parsed.
    static QString priceHtml(const entity::PosPluAll& dish);
    // The name's display length: 0.5 per character below code 112, 1 for any other.
    static double nameLength(const QString& name);
    // The picture file of a dish: "<code>.JPG", else "<code>.jpg"; none when neither exists.
    static platform::core::MaybeText pictureOf(const entity::PosPluAll& dish);
    // True when the dish heads a group of variants: the tag shows over the stepper.
    bool isHaiXian() const;

    const std::shared_ptr<component::NumericStepperForCus>& stepper() const { return _stepper; }
    const std::shared_ptr<pexo::component::Label>& soldOutDisplay() const { return _soldOut; }
    const std::shared_ptr<component::ItemRaidLabe>& variantDisplay() const { return _variant; }
    const std::shared_ptr<pexo::component::Label>& priceDisplay() const { return _price; }
    const std::shared_ptr<component::CusLabelRoll>& nameDisplay() const { return _name; }
    const std::shared_ptr<pexo::component::Image>& pictureDisplay() const { return _picture; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void drawSkin() override;

private:
    void stepperChanged();
    void openVariants();

    std::shared_ptr<pexo::component::Image> _picture;
    std::shared_ptr<component::CusLabelRoll> _name;
    std::shared_ptr<pexo::component::Label> _price;
    std::shared_ptr<component::NumericStepperForCus> _stepper;
    std::shared_ptr<pexo::component::Label> _soldOut;
    std::shared_ptr<component::ItemRaidLabe> _variant;
    // The price and tile width the price was last measured for, and its width then.
    struct PriceStrip {
        platform::core::MaybeText html;
        double width = -1;
        bool operator==(const PriceStrip&) const = default;
    };
    PriceStrip _priceStrip;
    double _priceNaturalWidth = 0;
    bool _nameSet = false;
};

} // namespace orvalen::renderer
