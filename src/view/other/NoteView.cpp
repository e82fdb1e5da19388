/*
 * Runs the dialog that edits the cooking methods and the note of one cart line. An opener gives
 * the line to setPosOrder and calls initData, which empties the controls and defers getCondDate to
 * fill the tab bar, the grid and the note. From then on _choice holds the marks and the selected
 * tab: tabChanged and methodsChanged carry list events into it, and showTab copies its state back
 * to the grid. On confirmation accept adds the typed note and dispatches the result to the
 * listeners.
 */
#include "NoteView.h"

#include "DetailOpraEventSeven.h"

#include "component/ItemRendererForNote.h"
#include "renderer/ItemRendererForNoteTab.h"
#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/component/TextArea.h"
#include "ui/event/UIEvent.h"
#include "ui/layout/ListPageVirtualLayout.h"

#include "view/SingleView.h"

namespace orvalen::view::other {

using pexo::component::ItemRendererClass;
using pexo::component::List;

namespace {
constexpr double kTabGap = 4, kTabHeight = 50;
} // namespace

std::shared_ptr<NoteView> NoteView::getInstance()
{
    return SingleView<NoteView>::instance();
}

NoteView::NoteView() : DialogPanel(QString())
{
    SingleView<NoteView>::claim(SECOND_INSTANCE);
    setName(QStringLiteral("noteView"));
}

NoteView::~NoteView() = default;

void NoteView::resetForTests()
{
    SingleView<NoteView>::reset();
}

// Both codes are taken from the line on each call, so a null line clears them too. Values written
// straight to the public fields must therefore come after this call.
void NoteView::setPosOrder(std::shared_ptr<entity::PosOrder> line)
{
    _line = std::move(line);
    pluCode = _line ? _line->pluCode() : std::nullopt;
    sortCode = _line ? _line->sortCode() : std::nullopt;
}

void NoteView::createChildren()
{
    DialogPanel::createChildren();
    _tabs = std::make_shared<List>();
    _tabs->setName(QStringLiteral("methodTabs"));
    _tabs->setItemRendererClass(ItemRendererClass::of<renderer::ItemRendererForNoteTab>());
    _tabs->setItemRendererHeight(kTabHeight);
    _tabs->setItemRendererColumnCount(10);
    _tabs->setGap(kTabGap);
    _tabs->setLabelField(QStringLiteral("type"));
    _tabs->setBackgroundAlpha(0);
    _tabs->setBorderAlpha(0);
    _tabs->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](platform::events::Event&) { tabChanged(); });
    addChild(_tabs);

    auto layout = std::make_shared<pexo::layout::ListPageVirtualLayout>();
    // One row of pages puts them side by side. With 5 columns and 4 rows a page holds 20 methods,
    // and the 21st starts the next page, reached by horizontal scrolling.
    layout->setPageRowCount(1);
    _methods = std::make_shared<List>();
    _methods->setName(QStringLiteral("methods"));
    _methods->setVirtualLayout(layout);
    _methods->setVerticalScrollEnabled(false);
    _methods->setHorizontalScrollEnabled(true);
    _methods->setItemRendererClass(ItemRendererClass::of<component::ItemRendererForNote>());
    _methods->setItemRendererWidth(110);
    _methods->setItemRendererHeight(50);
    _methods->setItemRendererColumnCount(5);
    _methods->setItemRendererRowCount(4);
    _methods->setGap(5);
    _methods->setAllowMultipleSelection(true);
    _methods->setLabelField(QStringLiteral("descript"));
    _methods->setBackgroundAlpha(0);
    _methods->setBorderAlpha(0);
    _methods->addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](platform::events::Event&) { methodsChanged(); });
    addChild(_methods);

    _noteCaption = caption(QStringLiteral("备注:"));
    addChild(_noteCaption);
    _note = std::make_shared<pexo::component::TextArea>();
    _note->setName(QStringLiteral("noteInput"));
    _note->setFontSize(16);
    addChild(_note);
}

void NoteView::updateDisplayList()
{
    DialogPanel::updateDisplayList();
    headingDisplay->setVisible(false);
    // Five cells of 110 and four gaps of 5 give 570. These numbers repeat the cell sizes set in
    // createChildren, so the two places have to change together.
    const double gridWidth = 5 * 110 + 4 * 5, left = (width() - gridWidth) / 2;
    _tabs->setX(left);
    _tabs->setY(18);
    _tabs->setWidth(gridWidth);
    _tabs->setHeight(2 * kTabHeight + kTabGap);
    // Ten tabs share the grid's width with nine gaps between them: (570 - 36) / 10 = 53.4 each.
    _tabs->setItemRendererWidth((gridWidth - 9 * kTabGap) / 10);
    _methods->setX(left);
    _methods->setY(132);
    _methods->setWidth(gridWidth);
    _methods->setHeight(4 * 50 + 3 * 5);
    _noteCaption->setWidth(60);
    _noteCaption->setX(left - 10);
    _noteCaption->setY(365);
    _note->setX(left + 60);
    _note->setY(358);
    _note->setWidth(gridWidth - 60);
    _note->setHeight(70);
}

void NoteView::initData()
{
    // The controls exist only after createChildren has run, and the lines below dereference _note
    // and _methods, so a first opening has to initialize before anything else.
    if (!initialized())
        initialize();
    reopen();
    _note->setText(QString());
    _methods->setSelectedIndices(std::make_shared<QList<qint32>>());
    callLater([this] { getCondDate(); });
}

void NoteView::getCondDate()
{
    // With a line, _choice takes its tabs, marks and note from it. Without one, just the tabs are
    // looked up, from the two public codes.
    if (_line)
        _choice.openFor(*_line);
    else
        _choice.setTabs(diancai::CookingMethodChoice::tabsFor(pluCode, sortCode));
    auto data = std::make_shared<QList<platform::core::Value>>();
    for (const auto& tab : _choice.tabs())
        data->append(platform::core::Value(std::static_pointer_cast<platform::core::TypedObject>(tab)));
    _tabs->setDataProvider(data);
    _tabs->setSelectedIndex(_choice.selectedTab());
    _note->setText(_choice.note());
    showTab();
}

// Rebuilds the grid for the selected tab. Marks are recomputed from _choice by method code, which
// is how they survive a change of tab. The rows go in before the selection, because the indices
// count positions in the new rows.
void NoteView::showTab()
{
    const auto methods = _choice.currentMethods();
    auto data = std::make_shared<QList<platform::core::Value>>();
    auto marks = std::make_shared<QList<qint32>>();
    for (size_t i = 0; i < methods.size(); ++i) {
        data->append(platform::core::Value(std::static_pointer_cast<platform::core::TypedObject>(methods[i])));
        if (_choice.isMarked(methods[i]->code()))
            marks->append(qint32(i));
    }
    _methods->setDataProvider(data);
    _methods->setSelectedIndices(marks);
}

void NoteView::tabChanged()
{
    // A tap on the selected tab would leave the bar without one: it stays selected.
    if (_tabs->selectedIndex() < 0) {
        _tabs->setSelectedIndex(_choice.selectedTab());
        return;
    }
    // Nothing has to be saved from the group being left: methodsChanged has already passed its
    // marks to _choice.
    _choice.selectTab(_tabs->selectedIndex());
    showTab();
}

void NoteView::methodsChanged()
{
    const auto methods = _choice.currentMethods();
    const auto& selected = *_methods->selectedIndices();
    // Toggles just the methods whose state differs between grid and _choice. With A marked in a
    // group A, B, C and rows 0 and 2 selected, A and B agree and C alone is toggled. When both
    // sides already agree, nothing changes.
    for (size_t i = 0; i < methods.size(); ++i)
        if (selected.contains(qint32(i)) != _choice.isMarked(methods[i]->code()))
            _choice.toggle(methods[i]);
}

bool NoteView::accept()
{
    // Typing in the text area is not tracked, so the note has to reach _choice before result() is
    // read.
    _choice.setNote(_note->text());
    const auto r = _choice.result();
    DetailOpraEventSeven e;
    e.codes = r.codes;
    e.cook = r.cook;
    e.remark = r.remark;
    e.cookList = r.cookList;
    dispatchEvent(e);
    return true;
}

} // namespace orvalen::view::other
