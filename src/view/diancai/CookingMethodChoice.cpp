/*
 * Keeps the choice of cooking methods for one line as a list of marks, separate from the tabs they
 * are picked from. openFor() loads the tabs, then restores the marks and the note from the line;
 * toggle() alters the marks, and result() turns them into the texts and the priced list. Methods
 * are matched by code throughout.
 */
#include "CookingMethodChoice.h"

#include "localdb/PosIpUtil.h"

#include <algorithm>

namespace orvalen::view::diancai {

std::vector<CookingMethodChoice::Tab> CookingMethodChoice::tabsFor(const platform::core::MaybeText& pluCode,
                                                                   const platform::core::MaybeText& sortCode)
{
    std::vector<Tab> tabs;
    // The dish's own tab is left out when it has no methods, so that the dialog does not open on
    // an empty tab.
    if (auto own = localdb::PosIpUtil::getPrivateConddtlByPluCode(pluCode); own && own->list() && !own->list()->empty())
        tabs.push_back(own);
    for (auto& group : localdb::PosIpUtil::getCondstRealitonSortCodeDto(1, pluCode, sortCode))
        tabs.push_back(std::move(group));
    return tabs;
}

void CookingMethodChoice::setTabs(std::vector<Tab> tabs)
{
    _tabs = std::move(tabs);
    // -1 stands for no tab at all, and currentMethods() then answers an empty list.
    _selectedTab = _tabs.empty() ? -1 : 0;
    _marked.clear();
    _note.clear();
}

void CookingMethodChoice::openFor(const entity::PosOrder& line)
{
    // Has to come first: it clears the old marks, and findMethod() searches the tabs it sets.
    setTabs(tabsFor(line.pluCode(), line.sortCode()));
    for (const QString& code : line.condCode().value_or(QString()).split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (auto m = findMethod(code); m && !isMarked(m->code()))
            _marked.push_back(m);
    _note = line.remark().value_or(QString());
}

void CookingMethodChoice::selectTab(int index)
{
    if (index >= 0 && index < int(_tabs.size()))
        _selectedTab = index;
}

std::vector<CookingMethodChoice::Method> CookingMethodChoice::currentMethods() const
{
    if (_selectedTab < 0 || _selectedTab >= int(_tabs.size()) || !_tabs[size_t(_selectedTab)])
        return {};
    return _tabs[size_t(_selectedTab)]->list().value_or(std::vector<Method>{});
}

bool CookingMethodChoice::isMarked(const platform::core::MaybeText& code) const
{
    return code && std::any_of(_marked.begin(), _marked.end(), [&](const Method& m) { return m->code() == code; });
}

void CookingMethodChoice::toggle(const Method& method)
{
    if (!method || !method->code())
        return;
    // Compares codes and not pointers, since two tabs may hold separate objects for the same
    // method.
    const auto it = std::find_if(_marked.begin(), _marked.end(), [&](const Method& m) { return m->code() == method->code(); });
    if (it != _marked.end())
        _marked.erase(it);
    else
        _marked.push_back(method);
}

bool CookingMethodChoice::isPriced(const entity::PosConddtl& method)
{
    return method.price() && *method.price() != QLatin1String("0");
}

CookingMethodChoice::Result CookingMethodChoice::result() const
{
    Result r;
    for (const auto& m : _marked) {
        r.codes += m->code().value_or(QString()) + QLatin1Char(',');
        r.cook += m->descript().value_or(QString()) + QLatin1Char(',');
        if (isPriced(*m))
            r.cookList.push_back(m);
    }
    // The note goes last without a comma, which keeps it apart from the descriptions: the marks 辣
    // and 微辣 with the note "note" give "辣,微辣,note".
    r.cook += _note;
    r.remark = _note;
    return r;
}

CookingMethodChoice::Method CookingMethodChoice::findMethod(const QString& code) const
{
    for (const auto& tab : _tabs)
        if (tab && tab->list())
            for (const auto& m : *tab->list())
                if (m && m->code() == code)
                    return m;
    return nullptr;
}

} // namespace orvalen::view::diancai
