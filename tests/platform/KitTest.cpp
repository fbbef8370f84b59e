/*
 * Checks the platform's controls, navigator, pop-ups, text entry, asset loading and file reading.
 * A test puts its objects on the stage, drives them with taps, typing and passing time, and then
 * compares a log, the shown texts or the pixels of a screenshot. Drawing and loading happen later
 * than the call that asks for them, so a test lets frames pass before it looks. Recorder turns a
 * control's hooks into one string, which makes their order checkable.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Quad.h"
#include "platform/kit/AssetStore.h"
#include "platform/kit/Navigator.h"
#include "platform/kit/PopUpManager.h"
#include "platform/kit/TextInput.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Window.h"
#include "platform/runtime/ZipArchive.h"
#include "support/StageTest.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace platform {
namespace {

class KitTest : public support::StageTest, public Object {};

struct Recorder : Control {
    void initialize() override { log += "initialize "; }
    void addedToStageHandler() override {
        log += "added ";
        callOnce(onAdded);
    }
    void removedFromStageHandler() override { log += "removed "; }
    // FlagSize tells the draws apart: one that follows a size change logs "draw ", one caused by
    // other flags alone logs "redraw ".
    void draw() override { log += isInvalid(FlagSize) ? "draw " : "redraw "; }

    QString log;
    std::function<void()> onAdded;
};

TEST_F(KitTest, AControlGathersChangesIntoOneDraw) {
    const auto control = stage().add<Recorder>();
    control->setSize(100, -5);
    frame();
    // Two flags raised before the next draw must cost a single redraw. The 100 ms that follow
    // leave room for a second one, which would show up in the log.
    control->invalidate("skin");
    control->invalidate("data");
    advance(100);
    EXPECT_EQ(control->log, "initialize added draw redraw ");
    // A negative size is kept as given, not raised to 0.
    EXPECT_EQ(control->height(), -5);
}

TEST_F(KitTest, TheNavigatorRoutesOnlyTheActiveScreenAndMaySwitchInsideAHook) {
    const auto navigator = stage().add<Navigator>();
    const auto home = std::make_shared<Recorder>();
    const auto gate = std::make_shared<Recorder>();
    navigator->addScreen("home", home, {{"next", "gate"}, {"lost", "nowhere"}});
    navigator->addScreen("gate", gate);
    navigator->addScreen("login", std::make_shared<Recorder>());
    // Switches again while gate is still being added, so one showScreen() runs inside another.
    gate->onAdded = [&] { navigator->showScreen("login"); };

    navigator->showScreen("home");
    // No screen is registered as "nowhere", so this route must leave home active.
    home->bubble("lost");
    EXPECT_EQ(navigator->activeScreenID(), "home");
    // Sent from a child, so the event has to bubble up to home before its route applies. It leads
    // to gate, whose hook moves straight on to login; gate is therefore removed without ever
    // logging a draw.
    home->add<Container>()->bubble("next");
    EXPECT_EQ(navigator->activeScreenID(), "login");
    EXPECT_EQ(gate->log, "initialize added removed ");
    // Home still has its route to gate but is no longer the active screen, so its event must
    // change nothing.
    home->bubble("next");
    EXPECT_EQ(navigator->activeScreenID(), "login");
}

TEST_F(KitTest, AModalPopUpTakesEveryTouchUntilItGoes) {
    int touches = 0;
    // The quad lies under the whole stage, so a touch that the pop-up lets through is counted even
    // far away from the pop-up.
    stage().add<Quad>(1080, 2340)->addEventListener(TouchEvent::Type, this, [&] { ++touches; });
    const auto popUp = std::make_shared<Quad>(400, 340);
    PopUpManager::addPopUp(popUp);
    // Centred on the stage: 1080 / 2 = 540 and 2340 / 2 = 1170.
    EXPECT_EQ(popUp->bounds().center(), QPointF(540, 1170));
    tap({10, 10});
    EXPECT_EQ(touches, 0);
    popUp->removeFromParent();
    tap({10, 10});
    // One tap raises two touch events, so 2 means that only the second tap arrived.
    EXPECT_EQ(touches, 2);
}

TEST_F(KitTest, ATextInputTakesWhatItsRulesAllow) {
    const auto input = stage().add<TextInput>();
    input->setSize(800, 100);
    input->setPrompt("请输入");
    input->setMaxChars(4);
    input->setRestrict("0-9云");
    input->setDisplayAsPassword(true);
    frame();
    tapText("请输入");
    // The restriction drops "a", and 1, 云, 2, 3 fill the four places, so 4 is dropped too. The
    // backspace then removes 3 and leaves "1云2".
    type("1a云234\b");
    EXPECT_EQ(input->text(), "1云2");

    tap({500, 1000});
    frame();
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(shownTexts(), QStringList{"●●●"});
    EXPECT_TRUE(NativeTextField::shown().empty());
}

// The boxes of the dark marks inside an area, from left to right, each over the columns that it fills.
std::vector<QRect> marksIn(const QImage& picture, const QRect& area) {
    std::vector<QRect> marks;
    for (int x = area.left(); x <= area.right(); ++x) {
        // Starts as a null rectangle, which a union ignores, so it ends as the span from the
        // topmost to the lowest dark pixel, or stays null in a column without any.
        QRect column;
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(picture.pixel(x, y)) < 160)
                column |= QRect(x, y, 1, 1);
        if (column.isNull())
            continue;
        // QRect::right() is the last column inside the box, so a mark that ends at 11 takes in
        // column 12, while a dark column 13 after an empty 12 starts a new mark.
        if (!marks.empty() && marks.back().right() == x - 1)
            marks.back() |= column;
        else
            marks.push_back(column);
    }
    return marks;
}

TEST_F(KitTest, APasswordLooksTheSameWithAndWithoutTheFocus) {
    const auto input = stage().add<TextInput>();
    input->setPosition(100, 300);
    input->setSize(800, 100);
    input->setTextFormat({.size = 60, .color = 0x595757, .horizontalAlign = Align::Start});
    input->setDisplayAsPassword(true);
    frame();
    tap(input);
    type("secret1");
    const QImage focused = screenshot("kit-password-focused");
    input->clearFocus();
    const QImage unfocused = screenshot("kit-password");

    const double scale = runtime().window().scale();
    // Stage units become screenshot pixels here, because marksIn() reads the picture pixel by
    // pixel.
    const QRect area = QTransform::fromScale(scale, scale).mapRect(input->boundsIn(nullptr)).toRect();
    const auto typing = marksIn(focused, area);
    const auto shown = marksIn(unfocused, area);

    // While it has the focus the caret follows the last mark, and may touch it. The editor's own margin
    // may move the whole text by a pixel or two.
    ASSERT_EQ(shown.size(), 7u);
    // A caret that stands clear of the text counts as an eighth mark. Both size checks end the
    // test on failure, since the loop reads up to index 6.
    ASSERT_GE(typing.size(), 7u);
    // Six rounds for seven marks: the last mark gives only its left edge, as a touching caret
    // would widen its box.
    for (std::size_t index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        EXPECT_GE(shown[index].width(), 8);
        EXPECT_NEAR(typing[index].width(), shown[index].width(), 1);
        EXPECT_NEAR(typing[index].height(), shown[index].height(), 1);
        EXPECT_NEAR(typing[index + 1].left() - typing[index].left(),
                    shown[index + 1].left() - shown[index].left(), 1);
    }
}

TEST_F(KitTest, TypingInsideATextKeepsItsEndAndTheCaret) {
    for (const bool multiline : {false, true}) {
        NativeTextField field(multiline);
        field.setViewPort({0, 0, 800, 100});
        field.setMaxChars(5);
        field.setRestrict("0-9");
        field.setAttached(true);
        field.assignFocus();
        type("189");
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        // Moves the caret from the end of "189" to just behind the 1.
        for (int count = 0; count < 2; ++count)
            QCoreApplication::sendEvent(runtime().window().focusWidget(), &left);
        // 2 gives "1289", x is refused, and 3 gives "12389". The field is then full, so 4 must be
        // refused and must not push out the 9.
        type("2x34");
        EXPECT_EQ(field.text(), "12389") << multiline;
    }
}

TEST_F(KitTest, TheAssetStoreReportsEachDamagedFileAndCompletes) {
    // 80 bytes make 20 pixels of four bytes: 4 clear ones, then 16 white. An atlas entry gives
    // first pixel, width and height, so run02 ends exactly at 4 + 4 * 4 = 20, while "beyond" would
    // need 21.
    const QByteArray pixels = QByteArray(16, '\0') + QByteArray(64, '\xFF');
    const std::pair<const char*, QByteArray> contents[] = {
        {"a/sheet.pixels", pixels},
        {"a/sheet.atlas", R"({"run02": [4,4,4], "run01": [0,2,2]})"},
        {"a/unlisted.pixels", pixels},
        {"a/wide.pixels", pixels},
        {"a/wide.atlas", R"({"beyond": [5,4,4]})"},
        {"a/broken.json", "{"},
        {"a/login.json", R"({"batch": 1})"},
        {"b/deep/login.json", R"({"batch": 2})"},
    };
    for (const auto& [path, bytes] : contents)
        ASSERT_TRUE(files::write(storagePath(path), bytes));

    AssetStore store;
    for (const char* folder : {"a", "b", "missing"})
        store.enqueue(storagePath(folder));
    QStringList errors;
    bool completed = false;
    store.loadQueue(
        {.onComplete = [&] { completed = true; }, .onError = [&](const QString& error) { errors << error; }});
    // Loading must not finish inside loadQueue(); the callbacks come later.
    EXPECT_FALSE(completed);
    ASSERT_TRUE(waitUntil([&] { return completed; }));

    // One error each for the pixels without an atlas, the entry that reaches too far, the broken
    // JSON and the missing folder.
    EXPECT_EQ(errors.size(), 4);
    // Both folders hold a "login"; the one queued later wins.
    EXPECT_EQ(store.getObject("login")["batch"].toInt(), 2);
    // Disposing of a texture must not cost the store its picture: run01 is read again below.
    store.getTexture("run01")->dispose();
    const auto frames = store.getTextures("run");
    ASSERT_EQ(frames.size(), 2u);
    // The frames come in the order of their names, although the atlas lists run02 first.
    EXPECT_EQ(frames[0]->image().width(), 2);
    EXPECT_EQ(frames[0]->image().pixel(1, 1), 0u);
    EXPECT_EQ(frames[1]->image().pixel(0, 0), 0xFFFFFFFFu);
}

TEST_F(KitTest, BadFilesGiveOneError) {
    const QByteArray archive = files::read(Runtime::packagePath() + "/html.zip").value_or("");
    EXPECT_FALSE(readZipArchive(Runtime::packagePath() + "/html.zip").value().empty());
    // A ZIP archive keeps its directory at the end, so the first half alone cannot be listed.
    ASSERT_TRUE(files::write(storagePath("cut.zip"), archive.left(archive.size() / 2)));
    EXPECT_FALSE(readZipArchive(storagePath("cut.zip")));
    // cut.zip is a file, so nothing can be written beneath it; the next line reads a folder as if
    // it were a file.
    EXPECT_FALSE(files::write(storagePath("cut.zip/below"), "x"));
    EXPECT_FALSE(files::read(storagePath()));
}

} // namespace
} // namespace platform
