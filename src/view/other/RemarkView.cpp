/*
 * Runs the dialog for the remark on the whole order, made of marked codes and a free text. _choice
 * owns the codes, the marks and the stored note, and the controls show them. initData reads the
 * stored remark into the controls, listChanged passes each change of selection to _choice, and
 * accept hands over the text and asks _choice to store everything.
 */
#include "RemarkView.h"

#include "view/diancai/CartChange.h"

#include "component/AlertForWarn.h"
#include "component/ItemRendererForNote.h"
#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/component/TextArea.h"
#include "ui/event/UIEvent.h"
#include "ui/layout/ListPageVirtualLayout.h"

#include "view/SingleView.h"

namespace orvalen::view::other {

std::shared_ptr<RemarkView> RemarkView::getInstance()
{
    return SingleView<RemarkView>::instance();
}

RemarkView::RemarkView() : DialogPanel(QStringLiteral("整单备注"))
{
    SingleView<RemarkView>::claim(SECOND_INSTANCE);
    setName(QStringLiteral("remarkView"));
}

RemarkView::~RemarkView() = default;

void RemarkView::resetForTests()
{
    SingleView<RemarkView>::reset();
}

void RemarkView::createChildren()
{
    DialogPanel::createChildren();
    // The codes have to be loaded before the loop below copies them into the list. This happens
    // once, when the controls are made, and the row order then matches codes() for showMarks and
    // listChanged.
    _choice.load();

    auto layout = std::make_shared<pexo::layout::ListPageVirtualLayout>();
    layout->setPageRowCount(1);  // pages side by side
    _list = std::make_shared<pexo::component::List>();
    _list->setName(QStringLiteral("remarkCodes"));
    _list->setVirtualLayout(layout);
    _list->setVerticalScrollEnabled(false);
    _list->setHorizontalScrollEnabled(true);
    _list->setItemRendererClass(pexo::component::ItemRendererClass::of<component::ItemRendererForNote>());
    _list->setItemRendererWidth(130);
    _list->setItemRendererHeight(50);
    _list->setItemRendererColumnCount(4);
    _list->setItemRendererRowCount(3);
    _list->setGap(5);
    _list->setAllowMultipleSelection(true);
    _list->setLabelField(QStringLiteral("descript"));
    _list->setBackgroundAlpha(0);
    _list->setBorderAlpha(0);
    auto data = std::make_shared<QList<platform::core::Value>>();
    for (const auto& code : _choice.codes())
        data->append(platform::core::Value(std::static_pointer_cast<platform::core::TypedObject>(code)));
    _list->setDataProvider(data);
    _list->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](platform::events::Event&) { listChanged(); });
    addChild(_list);

    _noteCaption = caption(QStringLiteral("备注:"));
    addChild(_noteCaption);
    _note = std::make_shared<pexo::component::TextArea>();
    _note->setName(QStringLiteral("remarkInput"));
    _note->setFontSize(16);
    addChild(_note);
}

void RemarkView::updateDisplayList()
{
    DialogPanel::updateDisplayList();
    // Four cells of 130 with three gaps of 5 make 535, and three rows of 50 with two gaps make
    // 160. The list thus ends at 80 + 160 = 240, above the text area at 258. Cell sizes and gap
    // repeat those in createChildren.
    const double gridWidth = 4 * 130 + 3 * 5, gridHeight = 3 * 50 + 2 * 5;
    _list->setWidth(gridWidth);
    _list->setHeight(gridHeight);
    _list->setX((width() - gridWidth) / 2);
    _list->setY(80);
    _noteCaption->setWidth(60);
    _noteCaption->setX(_list->x() - 10);
    _noteCaption->setY(265);
    _note->setX(_list->x() + 60);
    _note->setY(258);
    _note->setWidth(gridWidth - 60);
    _note->setHeight(110);
}

void RemarkView::initData()
{
    // A first opening has to create the controls and load the codes, since the steps below write
    // to _note and match marks against the loaded codes.
    if (!initialized())
        initialize();
    reopen();
    // Reads the stored remark; the note and the marks shown next both come from it.
    _choice.open();
    _note->setText(_choice.note);
    showMarks();
}

void RemarkView::showMarks()
{
    auto indices = std::make_shared<QList<qint32>>();
    const auto& codes = _choice.codes();
    // Turns marked codes into row numbers by comparing code values. A marked code that is not in
    // the loaded list gets no row and so does not show.
    for (const auto& m : _choice.marked())
        for (size_t i = 0; i < codes.size(); ++i)
            if (codes[i]->code() == m->code())
                indices->append(qint32(i));
    _list->setSelectedIndices(indices);
}

void RemarkView::listChanged()
{
    // The list reports the whole selection; the choice keeps the order of marking.
    const auto& selected = *_list->selectedIndices();
    const auto& codes = _choice.codes();
    for (size_t i = 0; i < codes.size(); ++i) {
        const bool shown = selected.contains(qint32(i));
        // Toggles just the rows where list and _choice disagree. If code 3 is marked and the list
        // now reports rows 3 and 5, row 3 is left alone and 5 is toggled, so 3 keeps its earlier
        // place.
        if (shown != _choice.isMarked(codes[i]))
            _choice.toggle(codes[i]);
    }
}

bool RemarkView::accept()
{
    // The text must be in _choice before confirm() stores the remark. If storing fails, the dialog
    // stays open with the marks and the text still in place.
    _choice.note = _note->text();
    if (!_choice.confirm()) {
        component::AlertForWarn::show(diancai::CartChange::NOT_SAVED);
        return false;
    }
    return true;
}

} // namespace orvalen::view::other
