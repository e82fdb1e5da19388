#pragma once
// Cooking methods and a note for one cart line: a two-row tab bar of method groups (the dish's
// own first), a paged grid of the current group's methods, a note, and the answer
// DetailOpraEventSeven, which the cart screen applies to the line. One instance for the run.
//
// The dialog opens with what the line carries marked; marks are kept across tabs, a second
// tap takes one back, and the answer holds exactly the marked methods (CookingMethodChoice).
#include "DialogPanel.h"

#include "view/diancai/CookingMethodChoice.h"

namespace pexo::component { class List; class TextArea; }

namespace orvalen::view::other {

class NoteView : public DialogPanel {
public:
    static inline const QString SECOND_INSTANCE = QStringLiteral("NoteView must be single class");

    static std::shared_ptr<NoteView> getInstance();
    NoteView();
    ~NoteView() override;
    static void resetForTests();

    // The line being edited (its dish and category codes, methods and note).
    void setPosOrder(std::shared_ptr<entity::PosOrder> line);
    platform::core::MaybeText pluCode;
    platform::core::MaybeText sortCode;

    // Clears the dialog and loads the tabs on the next deferred call, after the opener set the
    // line.
    void initData();
    // Loads the tabs and marks now.
    void getCondDate();

    const diancai::CookingMethodChoice& choice() const { return _choice; }
    const std::shared_ptr<pexo::component::List>& tabList() const { return _tabs; }
    const std::shared_ptr<pexo::component::List>& methodList() const { return _methods; }
    const std::shared_ptr<pexo::component::TextArea>& noteInput() const { return _note; }

protected:
    void createChildren() override;
    void updateDisplayList() override;
    bool accept() override;

private:
    void tabChanged();
    void methodsChanged();
    void showTab();

    diancai::CookingMethodChoice _choice;
    std::shared_ptr<entity::PosOrder> _line;
    std::shared_ptr<pexo::component::List> _tabs;
    std::shared_ptr<pexo::component::List> _methods;
    std::shared_ptr<pexo::component::Label> _noteCaption;
    std::shared_ptr<pexo::component::TextArea> _note;
};

} // namespace orvalen::view::other
