#pragma once
// What the cooking-method dialog holds for one cart line, without the widgets: the tabs (the
// dish's own methods first, then the groups of its category), which methods are marked, the
// note, and the result the cart applies.
//
// A mark belongs to the method, not to the tab it was made on: it stays when the user moves
// to another tab and back, shows on every tab that offers the method, can be taken back by a
// second tap, and the result holds exactly the marked methods, each once, in the order they
// were marked. Opening on a line starts from what the line already carries.
#include "dto/CondstDto.h"
#include "entity/PosConddtl.h"
#include "entity/PosOrder.h"

#include <QString>
#include <memory>
#include <vector>

namespace orvalen::view::diancai {

class CookingMethodChoice {
public:
    using Method = std::shared_ptr<entity::PosConddtl>;
    using Tab = std::shared_ptr<dto::CondstDto>;

    struct Result {
        QString codes;                // each marked method's code followed by ","
        QString cook;                 // each one's description followed by ",", then the note
        QString remark;               // the note
        std::vector<Method> cookList; // the marked methods that carry a price
    };

    // The tabs of a dish from the local cache.
    static std::vector<Tab> tabsFor(const platform::core::MaybeText& pluCode, const platform::core::MaybeText& sortCode);

    // Tabs given directly (tests, or a caller that has them already); marks and note cleared.
    void setTabs(std::vector<Tab> tabs);
    // The line's dish tabs, its chosen methods marked (in the order it lists them) and its note.
    void openFor(const entity::PosOrder& line);

    const std::vector<Tab>& tabs() const { return _tabs; }
    int selectedTab() const { return _selectedTab; }
    // A tap on a tab; the bar always keeps one selected.
    void selectTab(int index);
    std::vector<Method> currentMethods() const;

    bool isMarked(const platform::core::MaybeText& code) const;
    // Marks the method, or takes its mark back.
    void toggle(const Method& method);
    const std::vector<Method>& marked() const { return _marked; }

    const QString& note() const { return _note; }
    void setNote(const QString& note) { _note = note; }

    // A method with a price makes an add-on line: present and not the text "0".
    static bool isPriced(const entity::PosConddtl& method);
    Result result() const;

private:
    Method findMethod(const QString& code) const;

    std::vector<Tab> _tabs;
    int _selectedTab = -1;
    std::vector<Method> _marked;
    QString _note;
};

} // namespace orvalen::view::diancai
