#pragma once
// The whole-order remark: remark codes chosen from a paged grid plus a free text, stored in
// the in-memory cart and in `info` of every cart line (through RemarkChoice). One instance for
// the run; its codes are read when its controls are first made.
#include "DialogPanel.h"

#include "view/diancai/RemarkChoice.h"

namespace pexo::component { class List; class TextArea; }

namespace orvalen::view::other {

class RemarkView : public DialogPanel {
public:
    static inline const QString SECOND_INSTANCE = QStringLiteral("RemarkView must be single class");

    static std::shared_ptr<RemarkView> getInstance();
    RemarkView();
    ~RemarkView() override;
    static void resetForTests();

    // Shows the stored remark: its codes marked, its free text in the text area.
    void initData();

    const diancai::RemarkChoice& choice() const { return _choice; }
    const std::shared_ptr<pexo::component::List>& codeList() const { return _list; }
    const std::shared_ptr<pexo::component::TextArea>& noteInput() const { return _note; }

protected:
    void createChildren() override;
    void updateDisplayList() override;
    bool accept() override;

private:
    void listChanged();
    void showMarks();

    diancai::RemarkChoice _choice;
    std::shared_ptr<pexo::component::List> _list;
    std::shared_ptr<pexo::component::Label> _noteCaption;
    std::shared_ptr<pexo::component::TextArea> _note;
};

} // namespace orvalen::view::other
