#pragma once
// The message box: an optional title band, a message and up to two buttons (OK and Cancel),
// shown through the pop-up layer and closed by either button with a "ui_close" whose detail
// names the button (4 OK, 8 Cancel). The close handlers run while the alert is still shown;
// it removes itself right after. A close by an outside click reports nothing.
//
// The button flags and the title must be set before the alert is first added: the children
// are made once, from what is set then.
#include "ui/core/SkinComponent.h"
#include "platform/core/MaybeText.h"

#include <functional>

namespace platform::display { class DisplayObject; }
namespace platform::events { class Event; }

namespace pexo::component {

class Button;
class Label;

class Alert : public core::SkinComponent {
public:
    static constexpr quint32 OK = 4;
    static constexpr quint32 CANCEL = 8;

    using CloseHandler = std::function<void(platform::events::Event&)>;

    Alert();
    ~Alert() override;

    // Makes an alert with these buttons, message and title, listens for its close with the
    // handler, and shows it centred over `parent` (the whole screen when none).
    static std::shared_ptr<Alert> show(const QString& text = QString(), const QString& title = QString(),
                                       quint32 flags = OK, CloseHandler closeHandler = nullptr,
                                       platform::display::DisplayObject* parent = nullptr, bool modal = true,
                                       bool closeWhenMouseClickOutside = false, quint32 backgroundColor = 0,
                                       double backgroundAlpha = 0.1);

    const platform::core::MaybeText& title() const { return _title; }
    void setTitle(const platform::core::MaybeText& value);
    const platform::core::MaybeText& text() const { return _text; }
    void setText(const platform::core::MaybeText& value);
    const QString& cancelLabel() const { return _cancelLabel; }
    void setCancelLabel(const QString& value);
    const QString& okLabel() const { return _okLabel; }
    void setOkLabel(const QString& value);
    double headerHeight() const { return _headerHeight; }
    void setHeaderHeight(double value);
    double footHeight() const { return _footHeight; }
    void setFootHeight(double value);
    const QString& textAlign() const { return _textAlign; }
    void setTextAlign(const QString& value);

    // Read once, when the children are made.
    quint32 buttonFlags = 0;

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    // The foot buttons across the bottom `foot` px of a `w` x `h` box: Cancel on the left half and
    // OK on the right with both, one alone across the whole width.
    void placeFootButtons(double w, double h, double foot);

    virtual void child_resizeHandler(platform::events::Event& event);
    virtual void cancelButton_clickHandler(platform::events::Event& event);
    virtual void okButton_clickHandler(platform::events::Event& event);

    std::shared_ptr<Label> titleDisplay;
    std::shared_ptr<Label> textDisplay;
    std::shared_ptr<Button> cancelButton;
    std::shared_ptr<Button> okButton;

private:
    void close(quint32 detail);

    platform::core::MaybeText _title;
    platform::core::MaybeText _text;
    QString _cancelLabel = QStringLiteral("取消");
    QString _okLabel = QStringLiteral("确定");
    double _headerHeight = 30;
    double _footHeight = 30;
    QString _textAlign;
};

} // namespace pexo::component
