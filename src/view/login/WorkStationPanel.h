#pragma once
// The workstation form (284 x 263): code (shown, filled once from the session, never sent),
// description, person in charge, telephone, and "确 定". The description is required; the
// others go as typed, empty ones empty. One save at a time, and none after a save succeeded:
// the form stays touchable while it fades out.
#include "ui/core/SkinComponent.h"

namespace pexo::component { class Button; }
namespace orvalen::component { class TextInputWithIcon; }

namespace orvalen::view::login {

class WorkStationPanel : public pexo::core::SkinComponent {
public:
    static constexpr double PANEL_WIDTH = 284;
    static constexpr double PANEL_HEIGHT = 263;
    static inline const QString DESCRIPTION_REQUIRED = QStringLiteral("必须输入站点描述!");

    WorkStationPanel();
    ~WorkStationPanel() override;

    std::shared_ptr<component::TextInputWithIcon> codeInput;
    std::shared_ptr<component::TextInputWithIcon> descriptInput;
    std::shared_ptr<component::TextInputWithIcon> nameInput;
    std::shared_ptr<component::TextInputWithIcon> phoneInput;
    std::shared_ptr<pexo::component::Button> okButton;

    void ok_clickHandler();
    bool isSaving() const { return _saving; }
    bool isConfirmed() const { return _confirmed; }
    // A new visit of the form: a save may be made again.
    void reopen() { _confirmed = false; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;

private:
    bool _saving = false;
    bool _confirmed = false;
};

} // namespace orvalen::view::login
