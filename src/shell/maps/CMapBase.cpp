/*
 * Builds the event handlers from which the maps make their routes. Each handler keeps its settings
 * by value and does its work when an event arrives: it reads the event's fields, notes the way
 * back where one is given, and passes the data to the destination. One handle serves them all, so
 * initres() must run before rows are added or events handled.
 */
#include "shell/maps/CMapBase.h"

#include "shell/navigation/Destinations.h"
#include "toolkit/screens/CScreenNavigatorEx.h"

namespace shell {

using platform::Event;

namespace {

QString text(const Event& event, const char* key) {
    return event.field(key).toString();
}

} // namespace

void CMapBase::initres(toolkit::CScreenNavigatorEx& nav) {
    // The first navigator stays; later calls change nothing.
    if (!_handle)
        _handle.emplace(nav);
}

CMapHandle& CMapBase::handle() {
    // Throws std::bad_optional_access before initres().
    return _handle.value();
}

void CMapBase::addRow(const QString& id, std::shared_ptr<platform::Control> screen,
                      std::vector<platform::Route> routes) {
    handle().navigator().addScreen(id, std::move(screen), std::move(routes));
}

CMapBase::Handler CMapBase::withBackRecord(const QString& id, const QString& backRecord) {
    return prepare<toolkit::CMControl7>(
        id, [backRecord](auto& screen, Event&) { screen.backrecode = backRecord; });
}

CMapBase::Handler CMapBase::course(const QString& id, const QString& backRecord) {
    return prepare<CourseDestination>(id, [id, backRecord](CourseDestination& course, Event& event) {
        handle().screen(id)->backrecode = backRecord;
        // An event without "vid" gives an empty text, which is passed on as "0".
        const QString episode = text(event, "vid");
        course.settype_id(text(event, "id"), episode.isEmpty() ? "0" : episode);
    });
}

CMapBase::Handler CMapBase::purchase(const QString& id, const QString& backRecord) {
    return prepare<PurchaseDestination>(id, [id, backRecord](PurchaseDestination& purchase, Event& event) {
        handle().screen(id)->backrecode = backRecord;
        purchase.setdata(text(event, "pid"), text(event, "tid"));
    });
}

CMapBase::Handler CMapBase::downloads(const QString& backRecord, std::optional<int> tab) {
    static constexpr const char* Id = "mydownloaddetail";
    return prepare<DownloadsDestination>(Id,
                                         [backRecord, tab](DownloadsDestination& downloads, Event& event) {
                                             handle().screen(Id)->backrecode = backRecord;
                                             // A fixed tab wins over the event: tab 1 with index 2
                                             // opens 1. With neither, toInt() gives 0.
                                             downloads.setindex(tab.value_or(event.field("index").toInt()));
                                         });
}

CMapBase::Handler CMapBase::pointsTab() {
    return prepare<ResidentPageDestination>("score", [](ResidentPageDestination& points, Event& event) {
        points.setparam(event.data().toString());
    });
}

CMapBase::Handler CMapBase::page(const QString& backRecord) {
    return [backRecord](Event& event) { handle().openPage(text(event, "url"), backRecord); };
}

CMapBase::Handler CMapBase::pageWithOwnRecord() {
    return [](Event& event) {
        // Copied before the page opens, while the screen being left is still the active one.
        const QString backRecord = handle().activeScreen()->backrecode;
        handle().openPage(text(event, "url"), backRecord);
    };
}

} // namespace shell
