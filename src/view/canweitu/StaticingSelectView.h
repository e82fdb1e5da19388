#pragma once
// The chooser of a bill's statistics code: the codes offered to one outlet as note tiles,
// 4 x 3 a page, with page dots below, one of them selected at a time. "确定" hands the
// selected code and description (or "" and "" without a selection, which clears a code chosen
// before) to the callback and closes the chooser; "取消" closes it and leaves the callback
// uncalled. One chooser serves the whole run; its list keeps the codes of its last loading.
#include "view/other/DialogPanel.h"

#include <functional>
#include <memory>

namespace pexo::component { class List; }
namespace orvalen::component { class PageIndicator; }
namespace orvalen::layout { class ListPageVirtualLayoutForIndicator; }

namespace orvalen::view::canweitu {

class StaticingSelectView : public other::DialogPanel {
public:
    static inline const QString TITLE = QStringLiteral("统计码选择");
    static constexpr double WIDTH = 640;
    static constexpr double HEIGHT = 420;
    static constexpr qint32 COLUMNS = 4;
    static constexpr qint32 ROWS = 3;
    static constexpr double TILE_WIDTH = 135;
    static constexpr double TILE_HEIGHT = 60;
    static constexpr double GAP = 15;

    using CallBack = std::function<void(const QString& code, const QString& descript)>;

    static inline const QString SINGLE_ERROR = QStringLiteral("StaticingSelectView must be single class");

    // Throws SINGLE_ERROR on a second construction: every user shares the one getInstance() makes.
    StaticingSelectView();
    ~StaticingSelectView() override;
    static std::shared_ptr<StaticingSelectView> getInstance();
    // Drops the one chooser (tests start each case without it).
    static void resetForTests();

    const QString& pccode() const { return _pccode; }
    void setPccode(const QString& value) { _pccode = value; }
    CallBack callBackFunction;

    // Loads the codes offered to `pccode` from the server; a failed query leaves the list as
    // it was and shows nothing. Each opening may answer once.
    void initData();

    // The codes shown: plain objects with `code` and `descript`.
    const std::shared_ptr<QList<platform::core::Value>>& entries() const { return _entries; }
    const std::shared_ptr<pexo::component::List>& list() const { return _list; }

protected:
    void createChildren() override;
    void updateDisplayList() override;
    QSizeF defaultSize() const override { return {WIDTH, HEIGHT}; }
    bool accept() override;

private:
    void showEntries(std::shared_ptr<QList<platform::core::Value>> entries);
    void placeIndicator();

    QString _pccode;
    std::shared_ptr<QList<platform::core::Value>> _entries = std::make_shared<QList<platform::core::Value>>();
    std::shared_ptr<pexo::component::List> _list;
    std::shared_ptr<layout::ListPageVirtualLayoutForIndicator> _pages;
    std::shared_ptr<component::PageIndicator> _dots;
};

} // namespace orvalen::view::canweitu
