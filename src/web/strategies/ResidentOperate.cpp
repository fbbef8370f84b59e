/*
 * Turns a page command into at most one navigation event, and sizes the page within the stage.
 * doAPI picks the first of the strategy's keys that the command holds and passes it to the virtual
 * answer, where a derived class may act first; the shared row then reads the data and raise
 * bubbles the event from the view. The layout helpers all end in placeFrom, which does the sizing.
 */
#include "web/strategies/ResidentOperate.h"

#include "baselib/tween/CTweenUtil.h"
#include "shell/bar/CBottomBar.h"
#include "web/bridge/PageCommand.h"
#include "web/resident/CStaticWeb.h"
#include "web/resident/SSStaticWeb.h"

namespace web {

using baselib::CTweenUtil;

namespace {

constexpr int TabBarDelayAtShow = 50;
constexpr int TabBarDelayAtLayout = 500;

using Data = std::optional<QVariantMap>;

// An empty map is still a value, so the event is raised; only nullopt holds it back.
Data nothing(const PageCommand&, const char*) {
    return QVariantMap();
}

Data link(const PageCommand& command, const char* key) {
    return command.link(key);
}

Data purchase(const PageCommand& command, const char* key) {
    return command.purchase(key);
}

Data typeId(const PageCommand& command, const char* key) {
    return QVariantMap{{"id", partAfter(command.after(key), "typef1:")}};
}

// With one id given, the second becomes empty text and the event is still raised.
Data twoIds(const PageCommand& command, const char* key) {
    const QStringList ids = command.fields(key);
    return QVariantMap{{"id1", ids.value(0)}, {"id2", ids.value(1)}};
}

// The address is read after the longer "video:url:", not after the row's key. One that is not
// acceptable gives no value, so no video event is raised.
Data video(const PageCommand& command, const char*) {
    const QString address = command.after("video:url:");
    return isAcceptableAddress(address) ? Data(QVariantMap{{"url", address}}) : std::nullopt;
}

Data rest(const PageCommand& command, const char* key) {
    return QVariantMap{{"data", command.after(key)}};
}

// A command whose data cannot be read raises nothing. Neither does "outweb:", which only ends the search.
struct SharedRow {
    const char* key;
    const char* event;
    Data (*read)(const PageCommand&, const char* key);
};

// The order of these rows decides nothing, as the key is already chosen. The order in a strategy's
// own list does: "buy_video:" ends in "video:", so it stands before "video:" wherever both are
// listed.
constexpr SharedRow SharedRows[] = {
    {"inweb:", "webview", link},
    {"inwebx:", "webview", link},
    {"back:", "back", nothing},
    {"yeht:", "yeht", nothing},
    {"hotcat:", "hotcat", nothing},
    {"jfstore:", "jfstore", nothing},
    {"personal:", "personal", nothing},
    {"sbkc:", "sbkcindex", typeId},
    {"mmdt:", "brkcindex", typeId},
    {"fnkc:", "fnkcindex", twoIds},
    {"buy_video:", "buyvideoone", purchase},
    {"buy_listen:", "buysoundone", purchase},
    {"video:", "videoplay", video},
    {"circlepublish:", "circlepublish", rest},
};

} // namespace

void ResidentOperate::doAPI(const QString& text) {
    const PageCommand command(text);
    const auto key =
        std::find_if(m_keys.begin(), m_keys.end(), [&](const char* each) { return command.has(each); });
    if (key != m_keys.end())
        answer(*key, command);
}

void ResidentOperate::answer(const QString& key, const PageCommand& command) {
    for (const SharedRow& row : SharedRows) {
        if (key != QLatin1String(row.key))
            continue;
        // The test is on whether there is a value, not on whether the map has entries.
        if (const Data data = row.read(command, row.key))
            raise(row.event, *data);
    }
}

void ResidentOperate::raise(const QString& event, const QVariantMap& data) const {
    ctrl.view->bubble(event, data);
}

void ResidentOperate::showBars(CStaticWBCtrl& ctrl, IItem& topBar, CStaticPage::Tab tab) {
    topBar.doshow();
    // The delayed call is bound to the view and captures no strategy, as this static method may
    // run without one.
    CTweenUtil::callLater(
        ctrl.view, [frame = ctrl.view, tab] { frame->showTabBar(tab); }, TabBarDelayAtShow);
    ctrl.parent->showsystem(false);
}

void ResidentOperate::placeBetweenBars(IItem& topBar, CStaticPage::Tab tab) {
    topBar.doshow();
    placeAboveTabBar(topBar.viewheight(), tab);
    ctrl.parent->showsystem(false);
}

void ResidentOperate::placeAboveTabBar(int top, CStaticPage::Tab tab) {
    // The tab bar appears only after the delay, but its height is taken off the page at once, so
    // the page need not be resized when the bar comes.
    CTweenUtil::callLater(
        this, [this, tab] { ctrl.view->showTabBar(tab); }, TabBarDelayAtLayout);
    placeFrom(top, ctrl.view->bottombar()->viewheightforweb());
}

void ResidentOperate::placeFrom(int top, int bottomMargin) const {
    // Without a stage rectangle the page keeps its size. On a stage 600 high, a top of 44 and a
    // bottom margin of 50 leave a page 506 high that starts 44 down.
    if (const auto stage = ctrl.getinitRect())
        ctrl.webview->sizeviewport(stage->adjusted(0, top, 0, -bottomMargin));
}

} // namespace web
