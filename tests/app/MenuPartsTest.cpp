// Parts of the menu screen on their own: the category rows in both languages with the
// selection box and the icons of the first two rows, and the menu-section filter's answer.
#include "localdb/LocalDbFixture.h"
#include "support/AppScreenFixture.h"

#include "CartTestSession.h"

#include "view/diancai/ChoosePccodeNotesView.h"

#include "app/AppDataManager.h"
#include "entity/CodeBase.h"
#include "entity/PosPccodeNote.h"
#include "event/EventForApp.h"
#include "renderer/ItemRendererForCategory.h"
#include "renderer/ItemRendererForRoom.h"
#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/manager/PopUpManager.h"

#include "platform/display/Sprite.h"

using namespace orvalen;
using platform::core::Value;
using localdbtest::putRecord;

namespace {

// The parts are laid directly on an application root, without the login or the shell around them.
class MenuParts : public screentest::AppScreenFixture {
protected:
    void SetUp() override
    {
        // The base class is set up first and taken down last, so the session and the root exist
        // only while the stage does.
        AppScreenFixture::SetUp();
        apptest::orderInHotelH1();
        app = makeRoot();
    }
    void TearDown() override
    {
        // The language flag lives in the shared AppDataManager, so it is put back here and does
        // not reach the next test.
        app::AppDataManager::resetForTests();
        AppScreenFixture::TearDown();
    }
    // Builds a row like those the server delivers. Without a code the property is not set at all,
    // while "" sets it to an empty text: "推荐菜" is of the first kind and "所有" of the second.
    static Value entry(const char* zh, const char* en, const char* code = nullptr)
    {
        auto o = std::make_shared<platform::core::Object>();
        o->set(QStringLiteral("descript"), Value(QString::fromUtf8(zh)));
        o->set(QStringLiteral("descriptEn"), Value(QString::fromUtf8(en)));
        if (code)
            o->set(QStringLiteral("code"), Value(QString::fromUtf8(code)));
        return Value(o);
    }
    std::shared_ptr<pexo::core::Application> app;
};

TEST_F(MenuParts, CategoryRowsShowTheOtherLanguageBelowAndMarkTheSelectedOne)
{
    // The column's dark ground, as the menu screen lays it under the rows.
    auto ground = std::make_shared<platform::display::Sprite>();
    ground->graphics().beginFill(0x2B2A30);
    ground->graphics().drawRect(0, 0, 600, 260);
    ground->graphics().endFill();
    // The ground is added before the lists, so it lies below them. They are made transparent
    // further down to let it show through.
    app->addChild(ground);
    // Each round leaves its list on the stage. The first covers x 20 to 270 and the second starts
    // at 300, so one picture at the end shows both languages side by side.
    for (bool english : {false, true}) {
        app::AppDataManager::getInstance().useEnglishLanguage = english;
        auto list = std::make_shared<pexo::component::List>();
        list->setItemRendererClass(pexo::component::ItemRendererClass::of<renderer::ItemRendererForCategory>());
        list->setItemRendererHeight(40);
        list->setLabelField(english ? QStringLiteral("descriptEn") : QStringLiteral("descript"));
        list->setWidth(250);
        list->setHeight(200);
        list->setX(english ? 300 : 20);
        list->setY(20);
        list->setBackgroundAlpha(0);
        list->setBorderAlpha(0);
        auto data = std::make_shared<QList<Value>>(QList<Value>{entry("推荐菜", "Chef's Recommendation"), entry("所有", "All food", ""),
                                                                entry("热菜", "Hot Dishes", "S1")});
        list->setDataProvider(data);
        app->addChild(list);
        advanceFrames(2);
        tap(*screentest::findAll<renderer::ItemRendererForCategory>(list.get()).at(2));
        advanceFrames(2);
        // The rows are sorted by their own index and hidden renderers are left out, so the checks
        // do not depend on the order in which the stage holds them.
        std::map<int, std::shared_ptr<renderer::ItemRendererForCategory>> rows;
        for (const auto& r : screentest::findAll<renderer::ItemRendererForCategory>(list.get()))
            if (r->visible())
                rows[r->index()] = r;
        ASSERT_EQ(rows.size(), 3u);
        // The label field decides which language is the main one, and the other line must show the
        // opposite one in both rounds.
        EXPECT_EQ(rows[0]->nameDisplay()->text(), english ? "Chef's Recommendation" : "推荐菜");
        EXPECT_EQ(rows[0]->otherDisplay()->text(), english ? "推荐菜" : "Chef's Recommendation");
        EXPECT_TRUE(rows[0]->showsIcon() && rows[1]->showsIcon());
        EXPECT_FALSE(rows[2]->showsIcon());
        EXPECT_TRUE(rows[2]->selected());
        EXPECT_EQ(rows[2]->otherDisplay()->color(), renderer::ItemRendererForCategory::OTHER_SELECTED);
        EXPECT_EQ(rows[1]->otherDisplay()->color(), renderer::ItemRendererForCategory::OTHER_NORMAL);
    }
    // Rows are 40 high and the lists start at y 20, so the third row begins at 20 + 80 = 100. The
    // strip from 108 to 132 lies well inside it, and 1500 of its 4800 pixels must be green, which
    // leaves room for the text.
    const QImage shot = screenshot();
    // The green box of the selected third row, in both lists.
    for (int left : {20, 300})
        EXPECT_GT(screentest::countColour(shot, QRect(left + 10, 20 + 80 + 8, 200, 24), 0x66CC99, 10), 1500) << left;
}

TEST_F(MenuParts, SectionFilterAnswersTheChosenCodesInTheOrderChosen)
{
    const char* sections[][2] = {{"N1", "午市"}, {"N2", "晚市"}, {"N3", "酒水"}};
    int n = 0;
    for (const auto& s : sections) {
        ++n;
        // Each section needs two records: the code with its name and place in the list, and a link
        // that ties it to outlet "10". The view is given the same outlet below.
        putRecord<entity::CodeBase>(QStringLiteral("n%1").arg(n), {{"parentCode", "pos_note"}, {"code", s[0]},
                                                                   {"descript", QString::fromUtf8(s[1])}, {"listOrder", n}});
        putRecord<entity::PosPccodeNote>(QStringLiteral("l%1").arg(n), {{"pccode", "10"}, {"noteCode", s[0]}});
    }
    auto view = std::make_shared<view::diancai::ChoosePccodeNotesView>();
    view->pccode = QStringLiteral("10");
    QStringList answers;
    for (const QString& type : {event::EventForApp::OK, event::EventForApp::CANCEL})
        view->addEventListener(type, [&answers, type](platform::events::Event& e) {
            const Value& data = static_cast<event::EventForApp&>(e).data;
            answers << type + ":" + (data.isString() ? data.toString() : QStringLiteral("<none>"));
        });
    pexo::manager::PopUpManager::addPopUp(view, nullptr, true, false);
    pexo::manager::PopUpManager::centerPopUp(view);
    advanceFrames(3);
    std::map<int, std::shared_ptr<renderer::ItemRendererForNotes>> tiles;
    for (const auto& t : screentest::findAll<renderer::ItemRendererForNotes>(view->sectionList().get()))
        if (t->visible())
            tiles[t->index()] = t;
    ASSERT_EQ(tiles.size(), 3u);
    // Confirming with no section chosen answers without a string, and the view goes on taking
    // taps, so the same one serves for the rest of the test.
    tap(*screentest::findByName(view.get(), "okButton"));  // nothing chosen
    // The tiles are tapped out of order on purpose. The answer follows the taps, not the list: N3,
    // then N1, while N2 is added and removed again. Each code is followed by a comma, which gives
    // "N3,N1,".
    tap(*tiles[2]);
    tap(*tiles[0]);
    tap(*tiles[1]);
    tap(*tiles[1]);  // taken back
    advanceFrames(2);
    const QImage shot = screenshot();
    // The frame is measured on a chosen tile and on the one taken back, so a frame left behind
    // after the second tap would be noticed.
    EXPECT_GT(screentest::countColour(shot, screentest::stageBounds(*tiles[2]).toRect(), 0xFF0000, 20), 500) << "the red frame";
    EXPECT_LT(screentest::countColour(shot, screentest::stageBounds(*tiles[1]).toRect(), 0xFF0000, 20), 50);
    tap(*screentest::findByName(view.get(), "okButton"));
    // Cancel answers without the codes, although two sections are still chosen at this point.
    tap(*screentest::findByName(view.get(), "cancelButton"));
    EXPECT_EQ(answers, QStringList({"ok:<none>", "ok:N3,N1,", "cancel:<none>"}));

    auto empty = std::make_shared<view::diancai::ChoosePccodeNotesView>();  // an empty outlet leaves the list
    pexo::manager::PopUpManager::addPopUp(empty, nullptr, true, false);
    advanceFrames(3);
    // A list that was never given data and one that holds no entries are both accepted as empty.
    EXPECT_FALSE(empty->sectionList()->dataProvider() && !empty->sectionList()->dataProvider()->isEmpty());
}

} // namespace
