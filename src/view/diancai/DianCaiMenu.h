#pragma once
// What the menu screen shows of one outlet, without the widgets: the category entries (flat,
// or sections with their categories), the dishes of the selected entry or of a search, their
// sold-out marks and cart quantities, the header texts, and the step to the next or previous
// entry at the ends of the dish pages. The screen binds its lists and labels to it.
//
// Set-up order: the held cart is restored, the categories read, the outlet's dishes read and
// marked, and the recommended ones shown. A query that finds nothing counts as an empty list.
#include "entity/CodeBase.h"
#include "entity/PosAccess.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"

#include "platform/core/MaybeText.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace orvalen::view::diancai {

struct CategoryEntry {
    enum class Kind { Recommended, All, Category, Section };
    Kind kind = Kind::Category;
    platform::core::MaybeText code;        // none for the recommended entry, "" for "所有"
    platform::core::MaybeText descript;
    platform::core::MaybeText descriptEn;
    platform::core::MaybeText sectionCode; // a category's section (the row indents it under it)
    std::vector<CategoryEntry> child;      // a section's categories

    // The name in the current language and in the other one.
    QString label(bool english) const { return (english ? descriptEn : descript).value_or(QString()); }
    QString otherLabel(bool english) const { return (english ? descript : descriptEn).value_or(QString()); }
};

class DianCaiMenu {
public:
    using Dishes = std::vector<std::shared_ptr<entity::PosPluAll>>;
    using Counts = std::vector<std::shared_ptr<entity::PosAccess>>;

    static inline const QString RECOMMENDED = QStringLiteral("推荐菜");
    static inline const QString RECOMMENDED_EN = QStringLiteral("Chef's Recommendation");
    static inline const QString ALL = QStringLiteral("所有");
    static inline const QString ALL_EN = QStringLiteral("All food");

    explicit DianCaiMenu(bool twoLevel = false) : _twoLevel(twoLevel) {}

    // The outlet, as the outlet choice hands it over. Another outlet drops the section filter:
    // its sections are not this outlet's.
    void setOutlet(const QString& pccode, const QString& pccodeDesc, const QString& srv);
    const QString& pccode() const { return _pccode; }
    void setSoldOutCounts(Counts counts) { _accessArr = std::move(counts); }
    // The section filter's answer: section codes each followed by ","; none or "" clears it.
    void setSectionFilter(const platform::core::MaybeText& chooseNotes);
    const QString& chooseNotes() const { return _chooseNotes; }

    // The whole set-up of an entry.
    void setUp();
    // The cart restored from the table, and the remark with it, when the table holds lines.
    static void restoreCart();

    const std::vector<CategoryEntry>& entries() const { return _entries; }
    // The entry selected in flat mode, -1 when none.
    int selectedIndex() const { return _selected; }
    // Shows the dishes of entry `index` (in two-level mode the entry found by the list, given
    // directly); -1 leaves what is shown.
    void selectEntry(int index);
    void selectEntry(const CategoryEntry& entry);
    // The flat list's step at the page ends: the entry after or before the selected one, when
    // there is one (from no selection, the next is entry 0). False when it stays.
    bool stepEntry(int direction);

    // The dishes shown: the current list, or the search result while a text is entered.
    const Dishes& shown() const { return _shown; }
    const Dishes& current() const { return _nowPlu; }
    const Dishes& allDishes() const { return _orgPlu; }
    void search(const QString& text);
    const QString& searchText() const { return _search; }
    // `itemNum` of the shown dishes from the cart: the first dish line's quantity with two
    // decimals, "0" when the dish is not in the cart.
    void refreshQuantities() const;

    // Header texts.
    static QString userText();
    static QString dateText();
    QString outletText() const;
    // The service charge note, none when the rate reads 0 or is no number.
    std::optional<QString> serviceText() const;

private:
    void buildEntries();
    void show(Dishes dishes);
    Dishes marked(Dishes dishes) const;

    bool _twoLevel;
    QString _pccode, _pccodeDesc, _srv;
    QString _chooseNotes;
    Counts _accessArr;
    std::vector<CategoryEntry> _entries;
    std::optional<QStringList> _sortCode;
    int _selected = -1;
    Dishes _orgPlu, _topPlu, _nowPlu, _shown;
    QString _search;
};

} // namespace orvalen::view::diancai
