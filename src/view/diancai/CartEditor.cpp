/*
 * Edits the cart along one path: pick the lines from LocalPlu::list(), hand the alterations to a
 * CartChange and answer from its commit(). Two facts about a line steer the work: its pluCode
 * tells which dish it is of, and its anumber tells a dish line from an add-on line. Which dish
 * line owns an add-on line is read from their order in the list and not from the stored number, so
 * the numbers can be rebuilt after lines come or go. The whole-order remark lives beside the list,
 * in static fields of LocalPlu.
 */
#include "CartEditor.h"

#include "CartChange.h"
#include "CartLineFactory.h"

#include "localdb/LocalPlu.h"

#include <QHash>

namespace orvalen::view::diancai {

using entity::PosOrder;
using localdb::LocalPlu;
using platform::core::Decimal;

CartEditor::Lines CartEditor::linesOf(const platform::core::MaybeText& pluCode)
{
    Lines out;
    // Two empty optionals compare equal, so without this test a missing code would match every
    // cart line that has no code either.
    if (!pluCode)
        return out;
    for (const auto& line : LocalPlu::list()->items())
        if (line && line->pluCode() == pluCode)
            out.push_back(line);
    return out;
}

bool CartEditor::isDishLine(const PosOrder& line)
{
    // A missing, an empty and a "0" anumber all mean a dish line; any other text makes it an
    // add-on line.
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
    // There is no early exit, so each later dish line overwrites the one before it: dish lines of
    // 2 and then 5 give 5, where quantityOf gives 2.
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
    // The callers pass linesOf(), which holds the dish's add-on lines too, so those take the same
    // quantity as the dish lines.
    for (const auto& line : lines)
        change.update(line, [&](PosOrder& l) { CartLineFactory::setQuantity(l, quantity); });
    return !lines.empty();
}

void removeLines(CartChange& change, const CartEditor::Lines& lines)
{
    for (const auto& line : lines)
        change.remove(line);
}

bool sameName(const PosOrder& a, const PosOrder& b)
{
    return a.pluCode() == b.pluCode() && a.descript() == b.descript();
}

// Every line to its place, every add-on line to the dish line above it, within `change`.
void numberLinesIn(CartChange& change)
{
    QHash<QString, QString> dishNumber;  // dish code -> number of its nearest dish line so far
    int place = 0;
    for (const auto& line : LocalPlu::list()->toVector()) {
        if (!line)
            continue;
        // Null entries are skipped before the count goes up, so they leave no gap in the numbers.
        const QString tnumber = QString::number(++place);
        platform::core::MaybeText anumber = line->anumber();
        const QString plu = line->pluCode().value_or(QString());
        // A later dish line of the same code overwrites the entry, so an add-on line gets the
        // number of the nearest one above. With dish A, its add-on and dish A again in places 1 to
        // 3, an add-on in place 4 gets "3". An add-on line with no dish line above keeps the
        // anumber it had.
        if (CartEditor::isDishLine(*line))
            dishNumber.insert(plu, tnumber);
        else if (const auto it = dishNumber.constFind(plu); it != dishNumber.cend())
            anumber = *it;
        if (line->tnumber() != tnumber || line->anumber() != anumber)
            change.update(line, [&](PosOrder& l) {
                l.setTnumber(tnumber);
                l.setAnumber(anumber);
            });
    }
}

// The lines `line` takes with it when it leaves: itself, and for a dish line its add-on lines.
void removeWithAddOns(CartChange& change, const CartEditor::LinePtr& line)
{
    // The add-on lines are collected while the dish line is still in the list, because dishLineOf
    // finds their owner by meeting it on the way down.
    for (const auto& addOn : CartEditor::addOnLinesOf(line))
        change.remove(addOn);
    change.remove(line);
}

} // namespace

// `previous` counts only for a temporary dish, where a step from 1 to 2 adds a line and one from 3
// to 2 changes nothing. An ordinary dish is set to `value` itself, whatever it was before.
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
            // Lines of a temporary dish are not rewritten, so only the difference is added: from 1
            // to 3 appends one line of quantity 2, and a decrease that stays above 0 does nothing.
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
    // A quantity of 0 is written like any other here; taking the line out at 0 is what
    // setRowQuantity does.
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
        // Comes after setPrice, because the amount is worked out from the price the line holds at
        // that moment.
        CartLineFactory::setQuantity(l, quantity);
    });
    return change.commit();
}

bool CartEditor::numberLines()
{
    CartChange change;
    numberLinesIn(change);
    return change.commit();
}

CartEditor::LinePtr CartEditor::dishLineOf(const LinePtr& addOn)
{
    if (!addOn || isDishLine(*addOn))
        return nullptr;
    LinePtr dish;
    // Remembers the latest dish line of the same code until the walk reaches the add-on line
    // itself, so a dish line further down never counts. The answer is null when the add-on line is
    // not in the list or has no such dish line above it.
    for (const auto& line : LocalPlu::list()->items()) {
        if (line == addOn)
            return dish;
        if (line && isDishLine(*line) && line->pluCode() == addOn->pluCode())
            dish = line;
    }
    return nullptr;
}

CartEditor::Lines CartEditor::addOnLinesOf(const LinePtr& dishLine)
{
    Lines out;
    if (!dishLine || !isDishLine(*dishLine))
        return out;
    // The same dish can stand in the cart several times, so a matching code is not enough;
    // dishLineOf settles which of those lines the add-on belongs to.
    for (const auto& line : LocalPlu::list()->items())
        if (line && !isDishLine(*line) && line->pluCode() == dishLine->pluCode() && dishLineOf(line) == dishLine)
            out.push_back(line);
    return out;
}

QString CartEditor::withoutElement(const QString& list, const QString& element)
{
    qsizetype start = 0;
    // Compares whole pieces between commas. For "11,1," without "1", the piece "11" differs and
    // start moves to 3; the piece "1" then matches, and what is left is "11,".
    for (qsizetype comma = list.indexOf(QLatin1Char(',')); comma >= 0; comma = list.indexOf(QLatin1Char(','), start)) {
        if (QStringView(list).mid(start, comma - start) == element)
            return list.left(start) + list.mid(comma + 1);
        start = comma + 1;
    }
    return list;
}

CartEditor::RowQuantity CartEditor::setRowQuantity(LinePtr line, Decimal value)
{
    auto list = LocalPlu::list();
    // A line that has already left the cart is refused before any change is begun.
    if (!line || list->indexOf(line) < 0)
        return RowQuantity::NotSaved;
    const bool addOn = !isDishLine(*line);
    const bool temporary = line->isTemporaryDish();
    // The lines that share the row's name: only an ordinary dish line has twins to follow it.
    Lines named{line};
    if (!addOn && !temporary)
        for (const auto& other : list->items())
            if (other != line && other && isDishLine(*other) && sameName(*other, *line))
                named.push_back(other);

    if (value > Decimal(0) && !addOn && temporary) {
        int twins = 0;
        // The count takes in the line itself, so a result above 1 means that another line has the
        // name. Setting the row to 0 skips this test, so such a line can still be taken out.
        for (const auto& other : list->items())
            if (other && sameName(*other, *line))
                ++twins;
        if (twins > 1)
            return RowQuantity::SameNameTemporary;
    }

    CartChange change;
    if (value <= Decimal(0)) {
        if (addOn) {
            // The owner is looked up before the removal, since dishLineOf needs the add-on line to
            // be in the list.
            const auto dish = dishLineOf(line);
            change.remove(line);
            if (dish) {
                // CartLineFactory::addOnLine gave the add-on line the method's code and
                // description, so these are the pieces to cut from the dish line. Removing code
                // "1" turns the codes "11,1," into "11,".
                const QString code = line->condCode().value_or(QString());
                const QString name = line->descript().value_or(QString());
                change.update(dish, [&](PosOrder& l) {
                    l.setCondCode(withoutElement(l.condCode().value_or(QString()), code));
                    l.setCook(withoutElement(l.cook().value_or(QString()), name));
                });
            }
        } else {
            for (const auto& l : named)
                removeWithAddOns(change, l);
        }
        // Belongs to the same change as the removals, so the lines and their new numbers are saved
        // or refused together.
        numberLinesIn(change);
    } else {
        for (const auto& l : named)
            change.update(l, [&](PosOrder& p) { CartLineFactory::setQuantity(p, value); });
    }
    return change.commit() ? RowQuantity::Saved : RowQuantity::NotSaved;
}

bool CartEditor::applyCookingMethods(LinePtr line, const QString& codes, const QString& cook, const QString& remark,
                                     const std::vector<std::shared_ptr<entity::PosConddtl>>& priced)
{
    auto list = LocalPlu::list();
    if (!line || list->indexOf(line) < 0)
        return false;
    CartChange change;
    // Numbered first, so the new add-on lines point at the line's own place and not at the
    // "0" the menu writes (which would make them read as dish lines).
    numberLinesIn(change);
    for (const auto& other : addOnLinesOf(line))
        change.remove(other);
    // The place is looked up again for each method and is always the one right below the line, so
    // a later method pushes the earlier ones down.
    for (const auto& method : priced)
        if (method)
            change.insertAt(CartLineFactory::addOnLine(*line, *method), list->indexOf(line) + 1);
    // The new lines are copies that still carry the dish line's tnumber, and the lines below have
    // moved, so all places are counted once more.
    numberLinesIn(change);
    change.update(line, [&](PosOrder& l) {
        l.setCondCode(codes);
        l.setCook(cook);
        l.setRemark(remark);
    });
    return change.commit();
}

bool CartEditor::setOrderRemark(const QString& codes, const QString& descs, const QString& remark)
{
    // The old texts are kept because the CartChange covers the cart lines only; when commit()
    // fails, these three are put back by hand.
    const QString oldCodes = LocalPlu::codes, oldDescs = LocalPlu::descs, oldRemark = LocalPlu::remark;
    LocalPlu::codes = codes;
    LocalPlu::descs = descs;
    LocalPlu::remark = remark;
    // remarkText() takes no arguments, so the new texts have to be in LocalPlu before it is
    // called.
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
    // The remark is emptied only after the lines are gone, so a failed commit leaves nothing to
    // restore.
    if (!change.commit())
        return false;
    LocalPlu::codes = LocalPlu::descs = LocalPlu::remark = QStringLiteral("");
    return true;
}

} // namespace orvalen::view::diancai
