/*
 * Holds the state behind the ordering screen and answers its choices from the local tables. setUp
 * restores the cart, rebuilds the entries and reads the outlet's dishes; after that selectEntry
 * and stepEntry choose the current list, while search filters the outlet's full list and leaves
 * the current one alone. These paths end in show, which stores the visible list and writes cart
 * quantities into its dishes. A new outlet, section filter or set of sold-out counts is just
 * stored, so setUp has to run afterwards for entries, dishes and marks to follow.
 */
#include "DianCaiMenu.h"

#include "CartAmounts.h"
#include "CartEditor.h"
#include "SoldOutMarks.h"

#include "localdb/LocalPosOrderCrud.h"
#include "localdb/LocalUser.h"
#include "localdb/PosIpUtil.h"
#include "localdb/StaticVar.h"
#include "service/UserManager.h"

#include "platform/core/Decimal.h"

namespace orvalen::view::diancai {

using entity::PosPluAll;
using localdb::PosIpUtil;
using platform::core::Decimal;

namespace {

// Turns a null query result into an empty vector, so callers can loop over it without a check.
template <class T>
std::vector<std::shared_ptr<T>> items(const localdb::TypedListPtr<T>& list)
{
    return list ? list->toVector() : std::vector<std::shared_ptr<T>>{};
}

CategoryEntry categoryEntry(const entity::PosSortAll& c)
{
    CategoryEntry e;
    e.kind = CategoryEntry::Kind::Category;
    e.code = c.code();
    e.descript = c.descript();
    e.descriptEn = c.descriptEn();
    e.sectionCode = c.pluCode();
    return e;
}

// Only the field is lowered here; the needle must arrive in lower case, as search passes it. A
// field without a value never matches.
bool holds(const platform::core::MaybeText& field, const QString& needle)
{
    return field && field->toLower().contains(needle);
}

} // namespace

void DianCaiMenu::setOutlet(const QString& pccode, const QString& pccodeDesc, const QString& srv)
{
    // The comparison needs the old code, so it comes before the assignment. Setting the same
    // outlet again keeps the filter.
    if (pccode != _pccode)
        _chooseNotes.clear();
    _pccode = pccode;
    _pccodeDesc = pccodeDesc;
    _srv = srv;
}

void DianCaiMenu::setSectionFilter(const platform::core::MaybeText& chooseNotes)
{
    _chooseNotes = chooseNotes.value_or(QString());
}

void DianCaiMenu::restoreCart()
{
    localdb::LocalPosOrderCrud::restoreLocalPlu();
}

void DianCaiMenu::setUp()
{
    restoreCart();
    buildEntries();
    // This query uses _sortCode, which buildEntries has just worked out, so the two calls cannot
    // be swapped.
    _orgPlu = marked(items(PosIpUtil::getPosPluAllByCodeInitPad(_sortCode, _pccode)));
    _topPlu.clear();
    for (const auto& dish : _orgPlu)
        if (dish->isRecommended())
            _topPlu.push_back(dish);
    // In flat mode nothing is selected although the recommended dishes are shown, so a first step
    // forward lands on entry 0.
    _selected = _twoLevel ? 0 : -1;
    _nowPlu = _topPlu;
    _search.clear();
    show(_nowPlu);
}

void DianCaiMenu::buildEntries()
{
    _entries.clear();
    CategoryEntry top;
    top.kind = CategoryEntry::Kind::Recommended;
    top.descript = RECOMMENDED;
    top.descriptEn = RECOMMENDED_EN;
    _entries.push_back(top);
    // Stays unset in two-level mode and when no category is found; otherwise it lists the codes
    // that limit the dish queries.
    _sortCode.reset();
    if (_twoLevel) {
        for (const auto& section : items(PosIpUtil::getPosNotesByPccode(_pccode))) {
            CategoryEntry e;
            e.kind = CategoryEntry::Kind::Section;
            e.code = section->code();
            e.descript = section->descript();
            e.descriptEn = section->descriptEn();
            for (const auto& c : items(PosIpUtil::getPosSortAllByPccodeNotePad(section->code())))
                e.child.push_back(categoryEntry(*c));
            _entries.push_back(std::move(e));
        }
        return;
    }
    CategoryEntry all;
    all.kind = CategoryEntry::Kind::All;
    all.code = QStringLiteral("");
    all.descript = ALL;
    all.descriptEn = ALL_EN;
    _entries.push_back(all);
    const auto categories = _chooseNotes.isEmpty() ? items(PosIpUtil::getPosSortAllByPccodePad(_pccode))
                                                   : items(PosIpUtil::getPosSortAllByPccodeNotePad(_chooseNotes));
    QStringList codes;
    for (const auto& c : categories) {
        _entries.push_back(categoryEntry(*c));
        codes << c->code().value_or(QString());
    }
    if (!codes.isEmpty())
        _sortCode = codes;
}

// Takes the vector by value, but the dishes in it are shared pointers, so marks set on a dish are
// seen by whoever else holds it.
DianCaiMenu::Dishes DianCaiMenu::marked(Dishes dishes) const
{
    SoldOutMarks::mark(dishes, _accessArr);
    return dishes;
}

void DianCaiMenu::selectEntry(int index)
{
    if (index < 0 || index >= int(_entries.size()))
        return;
    _selected = index;
    selectEntry(_entries[size_t(index)]);
}

// Leaves _selected as it is; the index overload sets it before coming here.
void DianCaiMenu::selectEntry(const CategoryEntry& entry)
{
    switch (entry.kind) {
    case CategoryEntry::Kind::Recommended:
        _nowPlu = marked(items(PosIpUtil::getPosPluAllRecommendBySort(true, _sortCode)));
        break;
    case CategoryEntry::Kind::All:
        _nowPlu = _orgPlu;
        break;
    case CategoryEntry::Kind::Category:
    case CategoryEntry::Kind::Section:
        // An empty code means the outlet's whole list, already read and marked by setUp. Other
        // codes are queried anew.
        if (entry.code && entry.code->isEmpty())
            _nowPlu = _orgPlu;
        else
            _nowPlu = marked(items(PosIpUtil::getPosPluAllByCodePad(entry.code)));
        break;
    }
    _search.clear();
    show(_nowPlu);
}

bool DianCaiMenu::stepEntry(int direction)
{
    // With five entries and entry 4 selected, a step forward gives 5 and is refused; from entry 0
    // a step back gives -1, refused as well. With no selection a step back is also -1, so nothing
    // moves.
    const int next = _selected < 0 ? (direction > 0 ? 0 : -1) : _selected + (direction > 0 ? 1 : -1);
    if (next < 0 || next >= int(_entries.size()))
        return false;
    selectEntry(next);
    return true;
}

void DianCaiMenu::search(const QString& text)
{
    _search = text;
    if (text.isEmpty()) {
        show(_nowPlu);
        return;
    }
    const QString needle = text.toLower();
    Dishes found;
    // Searches the outlet's full list, whatever entry is selected. Because _nowPlu is not changed,
    // emptying the text brings the selected entry's dishes back.
    for (const auto& dish : _orgPlu)
        if (holds(dish->helpcode(), needle) || holds(dish->code(), needle) || holds(dish->descript(), needle))
            found.push_back(dish);
    show(std::move(found));
}

void DianCaiMenu::show(Dishes dishes)
{
    _shown = std::move(dishes);
    refreshQuantities();
}

// Const for the menu itself, yet it writes into the shared dish objects. Lists holding the same
// dish see the new quantity too.
void DianCaiMenu::refreshQuantities() const
{
    for (const auto& dish : _shown) {
        const Decimal q = CartEditor::quantityOf(dish->code());
        const bool inCart = !CartEditor::linesOf(dish->code()).empty();
        dish->setItemNum(inCart ? CartAmounts::shownQuantity(q) : QStringLiteral("0"));
    }
}

QString DianCaiMenu::userText()
{
    using service::UserManager;
    return UserManager::getUserCode().value_or(QString()) + QLatin1Char('(') +
           localdb::StaticVar::cashierCode.value_or(QString()) + QLatin1Char(')') + QLatin1Char('@') +
           UserManager::getWorkStationCode().value_or(QString());
}

QString DianCaiMenu::dateText()
{
    const auto date = service::UserManager::bizDate();
    return date ? date->toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

QString DianCaiMenu::outletText() const
{
    const QString& name = localdb::LocalUser::pccodeDesc;
    return name.isEmpty() ? QStringLiteral("空") : name;
}

std::optional<QString> DianCaiMenu::serviceText() const
{
    // The rate is a fraction: "0.1" becomes 0.1 * 100 = 10 and reads as 10%.
    const auto rate = Decimal::parse(_srv);
    if (!rate || rate->isZero())
        return std::nullopt;
    return QStringLiteral("结算金额会在现有菜品金额上另外加上") + (*rate * Decimal(100)).rounded(0).toString() +
           QStringLiteral("%服务费");
}

} // namespace orvalen::view::diancai
