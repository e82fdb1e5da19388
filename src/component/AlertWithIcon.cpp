/*
 * Gives the toolkit's alert its own layout and look: a title, an icon beside a scrolling text, and
 * a painted foot. commitProperties sets the cut text and its width, measure takes the card's
 * height from the wrapped text, updateDisplayList shares out the room and returns the text to its
 * top, and drawSkin paints frame, foot and scroll bar. Wheel and drag both go through
 * setTextScrollPosition, which keeps the position in range. createChildren must run before the
 * layout, since it makes the area the text scrolls in.
 */
#include "component/AlertWithIcon.h"

#include "ui/component/Button.h"
#include "ui/component/Label.h"
#include "ui/event/UIEvent.h"
#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>
#include <cmath>

namespace orvalen::component {

using pexo::component::Alert;
using pexo::component::Button;
using pexo::event::UIEvent;
using platform::events::Event;
using platform::events::MouseEvent;

namespace {
constexpr double kHeaderHeight = 60;
constexpr double kFootHeight = 65;
constexpr qint32 kFontSize = 25;
constexpr double kSideMargin = 30;
constexpr double kCornerRadius = 10;
constexpr quint32 kOkColour = 0x4776B3;
constexpr quint32 kCancelColour = 0xECF0F1;
constexpr quint32 kOkPressedColour = 0x3A6499;
constexpr quint32 kCancelPressedColour = 0xD9DFE1;
// One wheel line moves the text by about one line of it.
constexpr double kWheelStep = 30;
} // namespace

AlertWithIcon::AlertWithIcon()
{
    // measure, updateDisplayList and drawSkin read these heights back through the getters, so all
    // three follow a change made here.
    setHeaderHeight(kHeaderHeight);
    setFootHeight(kFootHeight);
    setWidth(CARD_WIDTH);
    // The text reads from the icon onwards; wrapped lines line up under the first.
    setTextAlign(QStringLiteral("left"));
}

AlertWithIcon::~AlertWithIcon() = default;

std::shared_ptr<AlertWithIcon> AlertWithIcon::show(const QString& text, const QString& title, quint32 flags,
                                                   platform::display::DisplayObject* parent,
                                                   CloseHandler closeHandler, bool closeWhenMouseClickOutside)
{
    return showAlert(std::make_shared<AlertWithIcon>(), text, title, flags, parent, std::move(closeHandler),
                     closeWhenMouseClickOutside);
}

void AlertWithIcon::present(const std::shared_ptr<AlertWithIcon>& alert, platform::display::DisplayObject* parent,
                            CloseHandler closeHandler, bool closeWhenMouseClickOutside)
{
    // Attached before the card is put up, so that no close can go unheard.
    if (closeHandler)
        alert->addEventListener(UIEvent::CLOSE, std::move(closeHandler));
    pexo::manager::PopUpManager::addPopUp(alert, parent, true, closeWhenMouseClickOutside, 0, 0.1);
    pexo::manager::PopUpManager::centerPopUp(alert);
}

QString AlertWithIcon::cutText(const QString& text)
{
    if (text.size() <= MAX_TEXT_LENGTH)
        return text;
    // If the last unit kept is the first half of a surrogate pair, the cut moves one back: a limit
    // of n then gives n - 1 units instead of ending in half a character.
    int n = MAX_TEXT_LENGTH;
    if (text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

void AlertWithIcon::setText(const platform::core::MaybeText& value)
{
    // A null value is passed on as null and does not become an empty text.
    Alert::setText(value ? platform::core::MaybeText(cutText(*value)) : value);
}

void AlertWithIcon::setIcon(BitmapPtr value)
{
    if (value == _icon)
        return;
    _icon = std::move(value);
    // The icon's width moves the left edge of the text, which changes the wrapping and with it the
    // card's height, so properties, size and layout all have to be redone.
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

// Without an icon the text starts at 30; an icon 48 wide moves it to 78.
double AlertWithIcon::textLeft() const { return kSideMargin + (_icon ? _icon->width() : 0); }

// 0 while the text fits; a text 400 high with 155 visible scrolls as far as 245.
double AlertWithIcon::maxTextScrollPosition() const { return std::max(0.0, _textHeight - _visibleTextHeight); }

void AlertWithIcon::setTextScrollPosition(double value)
{
    // The finite check comes first because std::clamp would let a NaN through.
    value = std::clamp(std::isfinite(value) ? value : 0.0, 0.0, maxTextScrollPosition());
    if (value == _textScroll)
        return;
    _textScroll = value;
    // Before createChildren there is no area yet and just the position is kept.
    if (textArea)
        textArea->setScrollRect(QRectF(0, _textScroll, textArea->width(), _visibleTextHeight));
    invalidateSkin();
}

void AlertWithIcon::createChildren()
{
    // The base goes first, because the children it makes are moved and restyled below.
    Alert::createChildren();
    // The text goes into an area of its own that clips and scrolls it.
    textArea = std::make_shared<pexo::core::UIComponent>();
    textArea->addEventListener(MouseEvent::MOUSE_DOWN, lifeToken(), [this](Event& e) { textArea_mouseDownHandler(e); });
    textArea->addEventListener(MouseEvent::MOUSE_WHEEL, lifeToken(), [this](Event& e) {
        auto& wheel = static_cast<MouseEvent&>(e);
        // A positive delta goes back towards the start: from position 90 a delta of 2 gives 30.
        setTextScrollPosition(_textScroll - wheel.delta * kWheelStep);
    });
    removeChild(textDisplay.get());
    textArea->addChild(textDisplay);
    addChild(textArea);
    textDisplay->setX(0);
    textDisplay->setY(0);
    textDisplay->setFontSize(kFontSize);
    textDisplay->setWordWrap(true);

    // Starts without a picture; commitProperties hands it the icon.
    iconDisplay = std::make_shared<platform::display::Bitmap>(nullptr, QStringLiteral("auto"), true);
    addChild(iconDisplay);

    if (titleDisplay) {
        titleDisplay->setFontSize(kFontSize);
        titleDisplay->setBold(true);
        titleDisplay->setTextAlign(QStringLiteral("center"));
    }
    for (const auto& b : {cancelButton, okButton}) {
        if (!b)
            continue;
        b->setFontSize(kFontSize);
        // With no background or border of their own, the buttons let the colours that drawSkin
        // paints under them show through.
        b->setBackgroundAlpha(0);
        b->setBorderAlpha(0);
        // The foot is the card's own skin, so the card shows the pressed look of its buttons.
        for (const QString& type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::ROLL_OUT})
            b->addEventListener(type, lifeToken(), [this](Event&) { invalidateSkin(); });
    }
    if (okButton)
        okButton->setColor(0xFFFFFF);
}

void AlertWithIcon::commitProperties()
{
    Alert::commitProperties();
    // Alert::setText is not virtual: a text stored through it is still shown cut.
    if (textDisplay) {
        const QString shown = cutText(text().value_or(QString()));
        if (textDisplay->text() != shown)
            textDisplay->setText(shown);
        // The width decides how the text wraps, and both measure and updateDisplayList read the
        // height that results.
        textDisplay->setWidth(CARD_WIDTH - textLeft() - kSideMargin);
    }
    if (iconDisplay)
        iconDisplay->setBitmapData(_icon);
}

void AlertWithIcon::measure()
{
    // A text 100 high with title and buttons asks for 100 + 20 + 60 + 65 = 245 before the limits
    // apply. Whatever exceeds MAX_HEIGHT has to be scrolled.
    double h = textDisplay ? textDisplay->height() + 20 : 20;
    if (titleDisplay)
        h += headerHeight();
    if (hasButtons())
        h += footHeight();
    setMeasuredWidth(CARD_WIDTH);
    setMeasuredHeight(std::clamp(h, MIN_HEIGHT, MAX_HEIGHT));
}

void AlertWithIcon::updateDisplayList()
{
    // The toolkit alert's own placement is replaced as a whole.
    pexo::core::SkinComponent::updateDisplayList();
    const double w = width(), h = height();
    const double header = titleDisplay ? headerHeight() : 0;
    const double foot = hasButtons() ? footHeight() : 0;

    if (titleDisplay) {
        titleDisplay->setX(10);
        titleDisplay->setY(0);
        titleDisplay->setmeasuredSizeWithoutDispatchResizeEvent(w - 20, headerHeight());
    }

    // In a card 300 high with header 60 and foot 65, space is 175 and room 155. A text 100 high is
    // shown whole with its top at (175 - 100 - 20) / 2 + 10 + 60 = 97.5; one 400 high shows 155 of
    // it from 70 down.
    const double space = h - foot - header;
    _textHeight = textDisplay ? textDisplay->height() : 0;
    // The room between header and foot, less 10 px above and below the text.
    const double room = std::max(0.0, space - 20);
    _visibleTextHeight = std::min(_textHeight, room);
    const double textTop = (space - _visibleTextHeight - 20) / 2 + 10 + header;
    const double textWidth = w - textLeft() - kSideMargin;
    textArea->setX(textLeft());
    textArea->setY(textTop);
    textArea->setmeasuredSizeWithoutDispatchResizeEvent(textWidth, _visibleTextHeight);
    // Each layout pass returns to the top of the text. The rectangle is set directly because
    // setTextScrollPosition returns early when the position is already 0, and the new size would
    // then not be applied.
    textArea->setScrollRect(QRectF(0, 0, textWidth, _visibleTextHeight));
    _textScroll = 0;
    setTextScrollPosition(0);
    // A transparent face, so a drag anywhere on the text scrolls it.
    auto& area = textArea->graphics();
    area.clear();
    area.beginFill(0xFFFFFF, 0);
    area.drawRect(0, 0, textWidth, _visibleTextHeight);
    area.endFill();

    if (_icon) {
        iconDisplay->setX(kSideMargin);
        // Centred on the visible part of the text and rounded to a whole pixel: top 97.5, visible
        // height 100 and an icon 48 high give 123.5, so 124.
        iconDisplay->setY(std::round(textTop + (_visibleTextHeight - _icon->height()) / 2));
    }

    placeFootButtons(w, h, foot);
    invalidateSkin();
}

void AlertWithIcon::drawSkin()
{
    platform::display::Graphics& g = graphics();
    g.clear();
    const double w = width(), h = height();
    g.lineStyle(1, 0x000000, 0.08, true);
    g.beginFill(0xFFFFFF, 1);
    g.drawRoundRectComplex(0, 0, w, h, kCornerRadius, kCornerRadius, kCornerRadius, kCornerRadius);
    g.endFill();
    // Ends the outline, so the scroll bar and the foot are filled without a border.
    g.lineStyle();
    drawScrollIndicator(g);
    if (!hasButtons())
        return;
    const double foot = footHeight(), top = h - foot;
    const quint32 cancelFill = cancelButton && cancelButton->isPressed() ? kCancelPressedColour : kCancelColour;
    const quint32 okFill = okButton && okButton->isPressed() ? kOkPressedColour : kOkColour;
    // With two buttons Cancel has the left half and OK the right, each rounding just the bottom
    // corner it shares with the card. A single button fills the whole foot and rounds both.
    if (cancelButton && okButton) {
        g.beginFill(cancelFill, 1);
        g.drawRoundRectComplex(0, top, w / 2, foot, 0, 0, kCornerRadius, 0);
        g.endFill();
        g.beginFill(okFill, 1);
        g.drawRoundRectComplex(w / 2, top, w / 2, foot, 0, 0, 0, kCornerRadius);
        g.endFill();
    } else {
        g.beginFill(okButton ? okFill : cancelFill, 1);
        g.drawRoundRectComplex(0, top, w, foot, 0, 0, kCornerRadius, kCornerRadius);
        g.endFill();
    }
}

void AlertWithIcon::drawScrollIndicator(platform::display::Graphics& g) const
{
    // A slim bar right of a text that scrolls: where the visible part lies in the whole.
    const double max = maxTextScrollPosition();
    // A text that fits gets no bar, and past this check neither division below has a zero divisor.
    if (max <= 0 || !textArea || _textHeight <= 0)
        return;
    const double trackTop = textArea->y(), track = _visibleTextHeight;
    // The bar's length is the visible share of the track: 155 visible out of 400 gives about 60.
    // The minimum of 24 keeps it visible for long texts. At the greatest scroll position its lower
    // end meets the end of the track.
    const double thumb = std::max(24.0, track * _visibleTextHeight / _textHeight);
    const double top = trackTop + (track - thumb) * (_textScroll / max);
    g.beginFill(0x000000, 0.18);
    g.drawRoundRect(width() - kSideMargin / 2 - 2, top, 4, thumb, 4, 4);
    g.endFill();
}

void AlertWithIcon::textArea_mouseDownHandler(Event& event)
{
    if (maxTextScrollPosition() <= 0)
        return;
    auto* stage = this->stage();
    if (!stage)
        return;
    // Ends a drag that is still registered, so a press without a mouse-up before it does not leave
    // a second pair of listeners behind.
    stopDragging();
    _dragStartY = static_cast<MouseEvent&>(event).stageY;
    _dragStartScroll = _textScroll;
    // Held weakly, so a drag under way does not keep the stage alive.
    _dragStage = stage->weak_from_this();
    // Listening on the stage lets the drag go on when the pointer leaves the text. The position is
    // counted from the press, not from the last move: pressed at y 300 with scroll 40, a move to
    // 260 gives 80.
    _moveListener = stage->addEventListener(MouseEvent::MOUSE_MOVE, lifeToken(), [this](Event& e) {
        setTextScrollPosition(_dragStartScroll + (_dragStartY - static_cast<MouseEvent&>(e).stageY));
    }, true);
    _upListener = stage->addEventListener(MouseEvent::MOUSE_UP, lifeToken(), [this](Event&) { stopDragging(); }, true);
}

void AlertWithIcon::stopDragging()
{
    // Without a drag, or with the stage gone, there is nothing to remove. The capture flag has to
    // match the one the listeners were added with.
    if (auto stage = _dragStage.lock()) {
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, _moveListener, true);
        stage->removeEventListener(MouseEvent::MOUSE_UP, _upListener, true);
    }
    _dragStage.reset();
    _moveListener = _upListener = 0;
}

} // namespace orvalen::component
