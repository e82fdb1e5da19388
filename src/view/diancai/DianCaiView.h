#pragma once
// The menu of one outlet: a category column, pages of dish tiles, a quick search, the cart
// badge, the dish preview and header labels leading to the section filter, the table map and
// the change of user. Leaving it asks for the login password again. The lists themselves are
// DianCaiMenu's; this screen shows them and passes the taps on.
#include "DianCaiMenu.h"

#include "component/CusView.h"

#include <functional>

namespace pexo::component { class Label; class List; }
namespace orvalen::component { class LabelWithIcon; class PageIndicator; class TextInputWithSearchIcon; }
namespace orvalen::layout { class ListPageVirtualLayoutForIndicator; }
namespace platform::display { class Sprite; }

namespace orvalen::view::diancai {

class DianCaiViewList;

class DianCaiView : public component::CusView {
public:
    static inline const QString TABLE_LABEL = QStringLiteral("餐位资源");
    static inline const QString TABLE_CHECK_TITLE = QStringLiteral("进入餐位图,请输入密码验证");
    static constexpr qint64 SET_UP_DELAY_MS = 300;

    DianCaiView();
    ~DianCaiView() override;

    // Set by the outlet choice before initData.
    QString pccode;
    QString pccodeDesc;
    QString srv;

    // Fetches the day's sold-out counts, then (300 ms later, also after a fault) sets up.
    void initData();
    // The set-up itself.
    void doafter();
    // Badge, quantities and tiles from the cart as it is now.
    void refrshPage();
    void comebackButtion(const QString& text);

    // Where the screen hands over what it does not show itself; unset ones do nothing. The
    // table map is shown on the navigator the menu lives in unless told otherwise.
    std::function<void()> openCart;
    std::function<void()> openTableMap;
    std::function<void()> openChangeOfUser;

    const DianCaiMenu& menu() const { return _menu; }
    const std::shared_ptr<DianCaiViewList>& dishList() const { return _grid; }
    const std::shared_ptr<pexo::component::List>& categoryList() const { return _categories; }
    const std::shared_ptr<component::TextInputWithSearchIcon>& searchInput() const { return _search; }
    const std::shared_ptr<component::LabelWithIcon>& outletLabel() const { return _outlet; }
    const std::shared_ptr<component::LabelWithIcon>& tableLabel() const { return _table; }
    const std::shared_ptr<component::LabelWithIcon>& userLabel() const { return _user; }
    const std::shared_ptr<pexo::component::Label>& serviceLabel() const { return _service; }
    const std::shared_ptr<component::PageIndicator>& pageIndicator() const { return _pages; }

protected:
    void createChildren() override;
    void updateDisplayList() override;
    void createHeader() override;
    void backButton_clickHandler(platform::events::Event& event) override;

private:
    void showCategories();
    void showDishes();
    void categoryChanged();
    void stepCategory(int direction);
    void dishTapped();
    void askPassword(const QString& title, std::function<void()> then);
    void showTableMap();
    void openSectionFilter();

    bool _twoLevel;
    bool _english;
    DianCaiMenu _menu;
    std::shared_ptr<component::TextInputWithSearchIcon> _search;
    std::shared_ptr<component::LabelWithIcon> _outlet;
    std::shared_ptr<component::LabelWithIcon> _table;
    std::shared_ptr<component::LabelWithIcon> _user;
    std::shared_ptr<component::LabelWithIcon> _date;
    std::shared_ptr<pexo::component::Label> _service;
    std::shared_ptr<platform::display::Sprite> _categoryGround;
    std::shared_ptr<pexo::component::List> _categories;
    std::shared_ptr<DianCaiViewList> _grid;
    std::shared_ptr<layout::ListPageVirtualLayoutForIndicator> _gridLayout;
    std::shared_ptr<component::PageIndicator> _pages;
    std::shared_ptr<pexo::core::UIComponent> _sectionFilter;
};

} // namespace orvalen::view::diancai
