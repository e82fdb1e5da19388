#pragma once
// The table map reached from the menu: the tables of one outlet, or of all, for the business
// date and shift, with a quick search and an outlet switch. It sends nothing of the cart: a tap
// on an occupied table lists the dishes ordered on it, a tap on a reserved table turns the
// reservation into an open bill, a tap on a free table does nothing.
//
// The first building loads the tables twice: once from the opener's initData and once by
// itself 300 ms after its children were made. Turning a reservation into a bill acts once per
// tap until the server answered. An outlet chosen in the chooser stays in force for every later
// load, also when the menu has no current outlet.
#include "component/CusView.h"

#include "view/diancai/SessionHeaderLabels.h"

#include "platform/core/Value.h"

namespace pexo::component { class List; }
namespace orvalen::component { class TextInputWithSearchIcon; }

namespace orvalen::view::canweitu {

class ChoosePccodeView;

class CanWeiTu2View : public component::CusView {
public:
    static constexpr qint64 SELF_LOAD_DELAY_MS = 300;
    static constexpr int COLUMNS = 5;
    static constexpr double TILE_GAP = 10;

    CanWeiTu2View();
    ~CanWeiTu2View() override;

    // The outlet whose tables are shown, or "all".
    QString currentPcode = QStringLiteral("all");

    void initData();
    // A tap on the table at `index` of the tiles shown.
    void chooseTable(int index);
    void openOutletChooser();

    const QList<platform::core::Value>& tableRows() const { return _rows; }
    const QList<platform::core::Value>& shownRows() const { return _shown; }
    const std::shared_ptr<pexo::component::List>& tableList() const { return _list; }
    const std::shared_ptr<component::TextInputWithSearchIcon>& searchInput() const { return _search; }
    const diancai::SessionHeaderLabels& headerLabels() const { return _header; }
    const std::shared_ptr<ChoosePccodeView>& outletChooser() const { return _chooser; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void loadTables();
    void showRows(const QList<platform::core::Value>& rows);
    void search();
    void openReservation(const platform::core::Value& row);
    void openOrderedDishes(const platform::core::Value& row);
    void outletChosen(const platform::core::Value& outlet);
    void closeChooser();

    diancai::SessionHeaderLabels _header;
    std::shared_ptr<component::TextInputWithSearchIcon> _search;
    std::shared_ptr<pexo::component::List> _list;
    std::shared_ptr<ChoosePccodeView> _chooser;
    QList<platform::core::Value> _rows;   // the last answer
    QList<platform::core::Value> _shown;  // what the tiles show
    bool _opening = false;                // a reservation is being turned into a bill
    // An outlet was chosen here: a reload keeps it, so the label and the tiles never disagree.
    bool _outletChosen = false;
};

} // namespace orvalen::view::canweitu
