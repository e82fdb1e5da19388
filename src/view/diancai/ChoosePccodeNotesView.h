#pragma once
// The menu-section filter: the outlet's menu sections as picture tiles, several of which can
// be chosen. "确定" sends "ok" with the chosen sections' codes, each followed by "," (none
// when nothing is chosen); "取消" sends "cancel". The opener removes it on either.
#include "component/PanelWithBackground.h"

namespace pexo::component { class List; }
namespace orvalen::component { class ButtonWithBlackBackground; }

namespace orvalen::view::diancai {

class ChoosePccodeNotesView : public component::PanelWithBackground {
public:
    ChoosePccodeNotesView();
    ~ChoosePccodeNotesView() override;

    QString pccode;
    // Fills the tiles with the outlet's sections on the next pass; an empty outlet leaves them.
    void initData();
    void loadSections();
    void confirm();
    void cancel();
    // The answer "确定" gives now.
    platform::core::MaybeText choice() const;

    const std::shared_ptr<pexo::component::List>& sectionList() const { return _list; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void answer(const QString& type, const platform::core::MaybeText& data);

    std::shared_ptr<pexo::component::List> _list;
    std::shared_ptr<component::ButtonWithBlackBackground> _cancel;
    std::shared_ptr<component::ButtonWithBlackBackground> _ok;
};

} // namespace orvalen::view::diancai
