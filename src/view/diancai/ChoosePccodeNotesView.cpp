/*
 * Shows an outlet's menu sections as tiles and answers with the chosen codes in one event.
 * Creating the children ends by asking for the data, which is loaded on a later pass from the
 * pccode held by then. Both buttons go through answer(), and the view does not close itself.
 */
#include "ChoosePccodeNotesView.h"

#include "component/ButtonWithBlackBackground.h"
#include "event/EventForApp.h"
#include "localdb/PosIpUtil.h"
#include "renderer/ItemRendererForRoom.h"
#include "ui/component/List.h"
#include "ui/util/ItemData.h"
#include "view/other/DialogPanel.h"

#include "platform/events/MouseEvent.h"

namespace orvalen::view::diancai {

using component::ButtonWithBlackBackground;

ChoosePccodeNotesView::ChoosePccodeNotesView()
{
    setName(QStringLiteral("choosePccodeNotes"));
    setTitleHeight(0);
}

ChoosePccodeNotesView::~ChoosePccodeNotesView() = default;

void ChoosePccodeNotesView::createChildren()
{
    PanelWithBackground::createChildren();
    _list = std::make_shared<pexo::component::List>();
    _list->setName(QStringLiteral("sections"));
    _list->setItemRendererClass(pexo::component::ItemRendererClass::of<renderer::ItemRendererForNotes>());
    // Four tiles of 115 with three gaps of 20 and a padding of 10 on both sides take 540, which
    // fits the list's width of 580.
    _list->setItemRendererWidth(115);
    _list->setItemRendererHeight(160);
    _list->setItemRendererColumnCount(4);
    _list->setGap(20);
    _list->setPadding(10);
    _list->setVerticalAlign(QStringLiteral("middle"));
    _list->setAllowMultipleSelection(true);
    _list->setLabelField(QStringLiteral("descript"));
    _list->setBackgroundAlpha(0);
    _list->setBorderAlpha(0);
    addChild(_list);
    _cancel = other::DialogPanel::makeButton(QStringLiteral("cancelButton"), QStringLiteral("取消"), *this, [this] { cancel(); });
    _ok = other::DialogPanel::makeButton(QStringLiteral("okButton"), QStringLiteral("确定"), *this, [this] { confirm(); });
    addChild(_cancel);
    addChild(_ok);
    // Comes last because the load fills _list.
    initData();
}

void ChoosePccodeNotesView::updateDisplayList()
{
    PanelWithBackground::updateDisplayList();
    const double w = width(), h = height();
    _list->setWidth(580);
    _list->setX((w - 580) / 2);
    _list->setY(10);
    // The list starts at 10 and so ends 90 above the bottom edge, which leaves room for the
    // buttons.
    _list->setHeight(h - 100);
    _cancel->setX(w / 2 - 15 - _cancel->width());
    _ok->setX(w / 2 + 15);
    _cancel->setY(h - _cancel->height() - 30);
    _ok->setY(h - _ok->height() - 30);
}

void ChoosePccodeNotesView::initData()
{
    // pccode is read when the deferred call runs, so a value set after initData() but before that
    // pass still counts.
    callLater([this] { loadSections(); });
}

void ChoosePccodeNotesView::loadSections()
{
    // Called before the children exist, or without an outlet, this leaves the list as it is.
    if (pccode.isEmpty() || !_list)
        return;
    auto data = std::make_shared<QList<platform::core::Value>>();
    if (const auto sections = localdb::PosIpUtil::getPosNotesByPccode(pccode))
        for (const auto& s : sections->items())
            data->append(platform::core::Value(std::static_pointer_cast<platform::core::TypedObject>(s)));
    // Also set when no sections were found, so an outlet without any empties the tiles of the one
    // before.
    _list->setDataProvider(data);
}

platform::core::MaybeText ChoosePccodeNotesView::choice() const
{
    QString codes;
    // Each code gets its comma, the last one too: sections 01 and 02 give "01,02,".
    for (const auto& item : _list->selectedItems())
        codes += pexo::util::ItemData::propertyText(item, QStringLiteral("code")) + QLatin1Char(',');
    if (codes.isEmpty())
        return std::nullopt;
    return codes;
}

void ChoosePccodeNotesView::confirm() { answer(event::EventForApp::OK, choice()); }
void ChoosePccodeNotesView::cancel() { answer(event::EventForApp::CANCEL, std::nullopt); }

void ChoosePccodeNotesView::answer(const QString& type, const platform::core::MaybeText& data)
{
    event::EventForApp e(type);
    // Without a choice the event carries no data, so only its type tells an "ok" with nothing
    // chosen from a "cancel".
    if (data)
        e.data = platform::core::Value(*data);
    dispatchEvent(e);
}

} // namespace orvalen::view::diancai
