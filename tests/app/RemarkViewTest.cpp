// The whole-order remark dialog on a cached set of remark codes: it opens with the stored
// remark, marks and unmarks codes by tap, and stores codes, texts and free text in the cart.
#include "localdb/LocalDbFixture.h"
#include "support/AppScreenFixture.h"

#include "CartTestSession.h"

#include "view/diancai/CartEditor.h"
#include "view/diancai/CartLineIds.h"
#include "view/other/RemarkView.h"

#include "component/ItemRendererForNote.h"
#include "entity/CodeBase.h"
#include "ui/component/List.h"
#include "ui/component/TextArea.h"
#include "ui/manager/PopUpManager.h"

using namespace orvalen::view;
using orvalen::entity::CodeBase;
using orvalen::entity::PosPluAll;
using orvalen::localdb::LocalPlu;
using platform::core::Decimal;

namespace {

// Runs the remark dialog on codes put straight into the local cache. open() shows the single view
// as a popup and loads it from the static LocalPlu fields codes, descs and remark; taps change
// only the view's choice, and OK writes the three fields back and copies them, joined by bars, to
// the cart lines. View and fields are static, so a test sets the fields it relies on before
// opening, and TearDown resets the view.
class RemarkViewTest : public screentest::AppScreenFixture {
protected:
    void SetUp() override
    {
        AppScreenFixture::SetUp();
        apptest::orderInHotelH1();
        const char* codes[][2] = {{"01", "少辣"}, {"02", "免葱"}, {"03", "加急"}, {"04", "打包"}, {"05", "分餐"}};
        // Numbers the records "1" to "5"; this record key is separate from the remark code, which
        // is "01" to "05".
        int n = 0;
        for (const auto& c : codes)
            localdbtest::putRecord<CodeBase>(QString::number(++n), {{"parentCode", "pos_remark"}, {"code", c[0]},
                                                                     {"descript", QString::fromUtf8(c[1])}});
        // Shares the parent code of the others, so only the halt flag can keep it out of the
        // choice.
        localdbtest::putRecord<CodeBase>("9", {{"parentCode", "pos_remark"}, {"code", "09"}, {"descript", "停用"}, {"isHalt", "T"}});
        makeRoot();
    }
    void TearDown() override
    {
        other::RemarkView::resetForTests();
        AppScreenFixture::TearDown();
    }
    std::shared_ptr<other::RemarkView> open()
    {
        auto view = other::RemarkView::getInstance();
        pexo::manager::PopUpManager::addPopUp(view, nullptr, true, true);
        pexo::manager::PopUpManager::centerPopUp(view);
        // getInstance() hands back the same view at each opening, so its content has to be loaded
        // anew here.
        view->initData();
        advanceFrames(3);
        return view;
    }
    // Finds a tile by the row it shows, not by its place among the children, and ignores invisible
    // ones. Returns null when no visible tile shows that row.
    std::shared_ptr<orvalen::component::ItemRendererForNote> tile(other::RemarkView& view, int index)
    {
        for (const auto& c : screentest::findAll<orvalen::component::ItemRendererForNote>(view.codeList().get()))
            if (c->visible() && c->index() == index)
                return c;
        return nullptr;
    }
};

TEST_F(RemarkViewTest, OpensWithTheStoredRemarkAndStoresTheNewOneOnEveryLine)
{
    // Two cart lines, so that the loop further down shows the remark reaching more than one.
    for (const char* code : {"A", "B"}) {
        auto d = PosPluAll::create();
        d->setCode(QString::fromLatin1(code));
        d->setPrice(QStringLiteral("8"));
        ASSERT_TRUE(diancai::CartEditor::setDishQuantity(*d, Decimal(1), Decimal(0)));
    }
    // Each stored entry ends with a comma, even a single one. "02" is the second code offered,
    // hence the selected index 1 below.
    LocalPlu::codes = "02,";
    LocalPlu::descs = "免葱,";
    LocalPlu::remark = "旧";
    auto view = open();
    ASSERT_EQ(view->choice().codes().size(), 5u) << "halted codes are not offered";
    EXPECT_EQ(*view->codeList()->selectedIndices(), QList<qint32>({1}));
    EXPECT_EQ(view->noteInput()->text(), "旧");

    ASSERT_TRUE(tile(*view, 2));
    tap(*tile(*view, 2));
    tap(*tile(*view, 0));
    tap(*tile(*view, 2));  // taken back
    tap(*tile(*view, 3));
    // The free text holds the same bar that separates the three parts of a line's info; it comes
    // last there and is kept unchanged.
    view->noteInput()->setText(QStringLiteral("先上凉菜|后上热菜"));
    advanceFrames(2);
    screenshot();
    EXPECT_TRUE(tile(*view, 0)->selected());
    EXPECT_FALSE(tile(*view, 2)->selected());
    tap(*screentest::findByName(view.get(), "okButton"));
    // The order is that of choosing, not of the rows: 02 was stored, 03 came and went, then 01 and
    // 04 were tapped.
    EXPECT_EQ(LocalPlu::codes, "02,01,04,");
    EXPECT_EQ(LocalPlu::descs, "免葱,少辣,打包,");
    EXPECT_EQ(LocalPlu::remark, "先上凉菜|后上热菜");
    for (const auto& line : LocalPlu::list()->items())
        EXPECT_EQ(line->info(), QStringLiteral("02,01,04,|免葱,少辣,打包,|先上凉菜|后上热菜"));
    EXPECT_FALSE(view->parent()) << "closed";

    // Opened again without a change: the same codes, none repeated.
    open();
    tap(*screentest::findByName(view.get(), "okButton"));
    EXPECT_EQ(LocalPlu::codes, "02,01,04,");
}

TEST_F(RemarkViewTest, CancelKeepsTheRemarkAndThereIsOneDialog)
{
    LocalPlu::codes = "01,";
    auto view = open();
    tap(*tile(*view, 4));
    tap(*screentest::findByName(view.get(), "cancelButton"));
    EXPECT_EQ(LocalPlu::codes, "01,");
    // The constructor itself refuses a second view while one exists, so going round getInstance()
    // does not help.
    EXPECT_THROW(other::RemarkView second, std::runtime_error);
}

} // namespace
