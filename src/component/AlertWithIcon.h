#pragma once
// The application's message card: a white card 480 px wide with an icon left of the text, an
// optional title and a foot of one or two large buttons (blue OK on the right, grey Cancel on
// the left). The three kinds AlertForWarn, AlertForOk and AlertForError only choose the icon.
//
// Height: title band + text + 20 + foot, held within 270..650 px. A text taller than the
// card can hold stays inside its text area, which then shows it from its top, clipped, and
// scrolls it by drag or wheel; it never runs over the buttons or off the card.
//
// Every text given to the card, through show or setText, keeps at most its first 300 UTF-16
// units, without splitting a surrogate pair.
#include "ui/component/Alert.h"

#include <memory>

namespace platform::display { class BitmapData; class Bitmap; class Graphics; }
namespace platform::events { class EventDispatcher; }

namespace pexo::core { class UIComponent; }

namespace orvalen::component {

class AlertWithIcon : public pexo::component::Alert {
public:
    using BitmapPtr = std::shared_ptr<platform::display::BitmapData>;

    static constexpr int MAX_TEXT_LENGTH = 300;
    static constexpr double CARD_WIDTH = 480;
    static constexpr double MIN_HEIGHT = 270;
    static constexpr double MAX_HEIGHT = 650;

    AlertWithIcon();
    ~AlertWithIcon() override;

    // Creates the card with these buttons, text and title, calls closeHandler on its
    // "ui_close", and shows it as a modal pop-up centred over `parent` (the whole application
    // when none), dimmed black at 0.1.
    static std::shared_ptr<AlertWithIcon> show(const QString& text = QString(), const QString& title = QString(),
                                               quint32 flags = OK, platform::display::DisplayObject* parent = nullptr,
                                               CloseHandler closeHandler = nullptr,
                                               bool closeWhenMouseClickOutside = false);

    // Cuts the text (see above) before the toolkit alert stores it. Hides Alert::setText,
    // which is not virtual; a text reaching the card another way is cut when shown.
    void setText(const platform::core::MaybeText& value);

    const BitmapPtr& icon() const { return _icon; }
    void setIcon(BitmapPtr value);

    // The first MAX_TEXT_LENGTH UTF-16 units of `text`, one fewer where the cut would leave
    // half of a surrogate pair.
    static QString cutText(const QString& text);

    // How far the text is scrolled within its area; 0 while it fits.
    double textScrollPosition() const { return _textScroll; }
    void setTextScrollPosition(double value);
    double maxTextScrollPosition() const;

protected:
    // The common steps of the four kinds' show.
    template <class T>
    static std::shared_ptr<T> showAlert(std::shared_ptr<T> alert, const QString& text, const QString& title,
                                        quint32 flags, platform::display::DisplayObject* parent,
                                        CloseHandler closeHandler, bool closeWhenMouseClickOutside)
    {
        alert->buttonFlags = flags;
        alert->setText(text);
        alert->setTitle(title);
        present(alert, parent, std::move(closeHandler), closeWhenMouseClickOutside);
        return alert;
    }

    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    void drawSkin() override;

    std::shared_ptr<pexo::core::UIComponent> textArea;
    std::shared_ptr<platform::display::Bitmap> iconDisplay;

private:
    static void present(const std::shared_ptr<AlertWithIcon>& alert, platform::display::DisplayObject* parent,
                        CloseHandler closeHandler, bool closeWhenMouseClickOutside);
    bool hasButtons() const { return okButton || cancelButton; }
    double textLeft() const;
    void textArea_mouseDownHandler(platform::events::Event& event);
    void stopDragging();
    void drawScrollIndicator(platform::display::Graphics& g) const;

    BitmapPtr _icon;
    double _textScroll = 0;
    double _textHeight = 0;
    double _visibleTextHeight = 0;
    // A drag on the text area: where it started and the listeners on the stage that follow it.
    double _dragStartY = 0;
    double _dragStartScroll = 0;
    std::weak_ptr<platform::events::EventDispatcher> _dragStage;
    quint64 _moveListener = 0;
    quint64 _upListener = 0;
};

} // namespace orvalen::component
