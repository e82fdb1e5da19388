/*
 * Edits name, quantity, price and unit of a temporary dish in four rows. Callers use one setter
 * and getter per field, all of which go through set and get with a Field as the index into
 * _values, _captions and _inputs. accept checks quantity and price and then dispatches all four
 * texts in one DetailOpraEventFiveOr.
 */
#include "TempUpdateView.h"

#include "DetailOpraEventFiveOr.h"

#include "component/AlertForWarn.h"
#include "component/TextInputWithPrompt.h"
#include "ui/component/Label.h"
#include "view/diancai/QuantityInput.h"

namespace orvalen::view::other {

using diancai::QuantityInput;

TempUpdateView::TempUpdateView() : DialogPanel(QStringLiteral("临时菜修改"))
{
    setName(QStringLiteral("tempUpdateView"));
}

TempUpdateView::~TempUpdateView() = default;

void TempUpdateView::createChildren()
{
    DialogPanel::createChildren();
    // Both arrays follow the numbering of Field, as _inputs and _values do. A reordered or added
    // field needs the same change here, or a caption would stand beside another field's value.
    // Each array holds four entries, so _inputs may not be longer.
    const QString captions[] = {QStringLiteral("名称:"), QStringLiteral("数量:"), QStringLiteral("价格:"), QStringLiteral("单位:")};
    const QString names[] = {QStringLiteral("descriptInput"), QStringLiteral("numberInput"), QStringLiteral("priceInput"),
                             QStringLiteral("unitInput")};
    for (size_t i = 0; i < _inputs.size(); ++i) {
        _captions[i] = caption(captions[i]);
        addChild(_captions[i]);
        _inputs[i] = std::make_shared<component::TextInputWithPrompt>();
        _inputs[i]->setName(names[i]);
        _inputs[i]->setFontSize(18);
        _inputs[i]->setText(_values[i]);
        addChild(_inputs[i]);
    }
}

void TempUpdateView::updateDisplayList()
{
    DialogPanel::updateDisplayList();
    // The loop index doubles as the row number, so the rows appear in Field order.
    for (size_t i = 0; i < _inputs.size(); ++i)
        placeRow(*_captions[i], *_inputs[i], int(i), 100);
}

// Stores the value for createChildren and, if the entry exists, shows it there too. Setters thus
// work before and after the dialog is built.
void TempUpdateView::set(Field f, const QString& value)
{
    _values[size_t(f)] = value;
    if (const auto& in = _inputs[size_t(f)])
        in->setText(value);
}

QString TempUpdateView::get(Field f) const
{
    // Once the entry exists its text is the answer, since typing is not written back to _values.
    const auto& in = _inputs[size_t(f)];
    return in ? in->text() : _values[size_t(f)];
}

void TempUpdateView::setDescript(const QString& value) { set(DESCRIPT, value); }
void TempUpdateView::setNumber(const QString& value) { set(NUMBER, value); }
void TempUpdateView::setPrice(const QString& value) { set(PRICE, value); }
void TempUpdateView::setUnit(const QString& value) { set(UNIT, value); }
QString TempUpdateView::descript() const { return get(DESCRIPT); }
QString TempUpdateView::number() const { return get(NUMBER); }
QString TempUpdateView::price() const { return get(PRICE); }
QString TempUpdateView::unit() const { return get(UNIT); }

bool TempUpdateView::accept()
{
    const auto quantity = QuantityInput::quantity(number());
    // The local price hides the method of the same name, hence the explicit this-> here and below.
    const auto price = QuantityInput::price(this->price());
    // Quantity comes first: if both entries are bad, the warning speaks of the quantity alone, and
    // the price is reported on the next try. Name and unit are passed on unchecked.
    const QString refusal = !quantity.value ? quantity.message : !price.value ? price.message : QString();
    if (!refusal.isEmpty()) {
        component::AlertForWarn::show(refusal);
        return false;
    }
    DetailOpraEventFiveOr e;
    e.descript = descript();
    e.num = number();
    e.price = this->price();
    e.unit = unit();
    dispatchEvent(e);
    return true;
}

} // namespace orvalen::view::other
