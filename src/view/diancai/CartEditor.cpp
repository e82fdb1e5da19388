#include "CartEditor.h"

#include "CartChange.h"
#include "CartLineFactory.h"

#include "localdb/LocalPlu.h"

namespace orvalen::view::diancai {

using entity::PosOrder;
using localdb::LocalPlu;
using platform::core::Decimal;

CartEditor::Lines CartEditor::linesOf(const platform::core::MaybeText& pluCode)
{
    Lines out;
    if (!pluCode)
        return out;
    for (const auto& line : LocalPlu::list()->items())
        if (line && line->pluCode() == pluCode)
            out.push_back(line);
    return out;
}

bool CartEditor::isDishLine(const PosOrder& line)
{
    return !line.anumber() || line.anumber()->isEmpty() || *line.anumber() == QLatin1String("0");
}

Decimal CartEditor::quantityOf(const platform::core::MaybeText& pluCode)
{
    for (const auto& line : linesOf(pluCode))
        if (isDishLine(*line))
            return CartAmounts::quantityOf(*line);
    return Decimal(0);
}

Decimal CartEditor::lastQuantityOf(const platform::core::MaybeText& pluCode)
{
    Decimal q(0);
    for (const auto& line : linesOf(pluCode))
        if (isDishLine(*line))
            q = CartAmounts::quantityOf(*line);
    return q;
}

namespace {

// Rewrites every line of the dish to `quantity` (each at its own price); false when it has none.
bool rewriteLines(CartChange& change, const CartEditor::Lines& lines, Decimal quantity)
{
    for (const auto& line : lines)
        change.update(line, [&](PosOrder& l) { CartLineFactory::setQuantity(l, quantity); });
    return !lines.empty();
}

void removeLines(CartChange& change, const CartEditor::Lines& lines)
{
    for (const auto& line : lines)
        change.remove(line);
}

} // namespace

bool CartEditor::setDishQuantity(const entity::PosPluAll& dish, Decimal value, Decimal previous)
{
    CartChange change;
    const Lines lines = linesOf(dish.code());
    if (value <= Decimal(0))
        removeLines(change, lines);
    else if (dish.isTemporaryDish()) {
        if (value > previous)
            change.append(CartLineFactory::dishLine(dish, Decimal(1)));
    } else if (!rewriteLines(change, lines, value))
        change.append(CartLineFactory::dishLine(dish, Decimal(1)));
    return change.commit();
}

bool CartEditor::applyVariantChoices(const std::vector<VariantChoice>& choices)
{
    CartChange change;
    for (const auto& c : choices) {
        if (!c.variant || c.after == c.before)
            continue;
        const Lines lines = linesOf(c.variant->code());
        if (c.after <= Decimal(0))
            removeLines(change, lines);
        else if (c.variant->isTemporaryDish()) {
            if (c.after > c.before)
                change.append(CartLineFactory::dishLine(*c.variant, c.after - c.before));
        } else if (!rewriteLines(change, lines, c.after))
            change.append(CartLineFactory::dishLine(*c.variant, c.after));
    }
    return change.commit();
}

bool CartEditor::setLineQuantity(LinePtr line, Decimal quantity)
{
    CartChange change;
    change.update(line, [&](PosOrder& l) { CartLineFactory::setQuantity(l, quantity); });
    return change.commit();
}

bool CartEditor::editTemporaryLine(LinePtr line, const QString& descript, Decimal quantity, const QString& price,
                                   const QString& unit)
{
    CartChange change;
    change.update(line, [&](PosOrder& l) {
        l.setDescript(descript);
        l.setPrice(price);
        l.setUnit(unit);
        l.setNumber(CartAmounts::quantityText(quantity));
        l.setAmount(CartAmounts::amountText(CartAmounts::lineAmount(quantity, l.price())));
    });
    return change.commit();
}

bool CartEditor::applyCookingMethods(LinePtr line, const QString& codes, const QString& cook, const QString& remark,
                                     const std::vector<std::shared_ptr<entity::PosConddtl>>& priced)
{
    auto list = LocalPlu::list();
    if (!line || list->indexOf(line) < 0)
        return false;
    CartChange change;
    // Its add-on lines point at its line number and carry its dish code. A line not yet
    // numbered ("0", as the menu writes it) has none: "0" is what every dish line holds.
    const auto tnumber = line->tnumber();
    if (tnumber && !tnumber->isEmpty() && *tnumber != QLatin1String("0")) {
        for (const auto& other : list->toVector())
            if (other != line && other->anumber() == tnumber && other->pluCode() == line->pluCode())
                change.remove(other);
    }
    for (const auto& method : priced)
        if (method)
            change.insertAt(CartLineFactory::addOnLine(*line, *method), list->indexOf(line) + 1);
    change.update(line, [&](PosOrder& l) {
        l.setCondCode(codes);
        l.setCook(cook);
        l.setRemark(remark);
    });
    return change.commit();
}

bool CartEditor::setOrderRemark(const QString& codes, const QString& descs, const QString& remark)
{
    const QString oldCodes = LocalPlu::codes, oldDescs = LocalPlu::descs, oldRemark = LocalPlu::remark;
    LocalPlu::codes = codes;
    LocalPlu::descs = descs;
    LocalPlu::remark = remark;
    const QString info = LocalPlu::remarkText();
    CartChange change;
    for (const auto& line : LocalPlu::list()->toVector())
        change.update(line, [&](PosOrder& l) { l.setInfo(info); });
    if (change.commit())
        return true;
    LocalPlu::codes = oldCodes;
    LocalPlu::descs = oldDescs;
    LocalPlu::remark = oldRemark;
    return false;
}

bool CartEditor::clearCart()
{
    CartChange change;
    change.removeAll();
    if (!change.commit())
        return false;
    LocalPlu::codes = LocalPlu::descs = LocalPlu::remark = QStringLiteral("");
    return true;
}

} // namespace orvalen::view::diancai
