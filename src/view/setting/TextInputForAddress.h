#pragma once
// An entry row of the settings screen, 610 x 45: white with rounded corners, the hotel icon,
// a grey title, the typing area, and "确定" on green at the right; when its `code` is
// "address" a "测速" button stands just left of "确定". Tells "okClick" and "testClick".
#include "component/TextInputWithIcon.h"

namespace pexo::component { class Button; class Label; }

namespace orvalen::view::setting {

class TextInputForAddress : public component::TextInputWithIcon {
public:
    static inline const QString ADDRESS_CODE = QStringLiteral("address");

    TextInputForAddress();
    ~TextInputForAddress() override;

    const platform::core::MaybeText& title() const { return _title; }
    void setTitle(const platform::core::MaybeText& value);
    const QString& code() const { return _code; }
    void setCode(const QString& value);

    const std::shared_ptr<pexo::component::Button>& okButton() const { return _okButton; }
    const std::shared_ptr<pexo::component::Button>& testButton() const { return _testButton; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    void drawSkin() override;

private:
    bool hasTest() const { return _code == ADDRESS_CODE; }

    platform::core::MaybeText _title;
    QString _code;
    std::shared_ptr<pexo::component::Label> _titleDisplay;
    std::shared_ptr<pexo::component::Button> _okButton;
    std::shared_ptr<pexo::component::Button> _testButton;
};

} // namespace orvalen::view::setting
