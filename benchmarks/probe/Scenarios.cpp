#include "benchmarks/probe/Scenarios.h"

#include "baselib/settings/Settings.h"
#include "baselib/values/StoragePath.h"
#include "benchmarks/Plan.h"
#include "benchmarks/Run.h"
#include "benchmarks/probe/Driver.h"
#include "benchmarks/probe/Gauges.h"
#include "benchmarks/probe/HeavyUser.h"
#include "coursehome/kchome/CSoundItem.h"
#include "media/cache/CMainData.h"
#include "media/cache/CNCacheTable.h"
#include "media/pictures/CLDImage.h"
#include "model/adverts/CADVdata.h"
#include "model/catalogues/CGSoundData.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/downloads/CDownLoadData.h"
#include "model/items/CSoundData.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/kit/Navigator.h"
#include "platform/kit/ScrollBar.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Window.h"
#include "platform/web/WebView.h"
#include "shell/bar/CBarPTButton.h"
#include "shell/hubs/CGlobalData.h"
#include "standin/Demo.h"
#include "toolkit/screens/CMControl7.h"

#include <QTemporaryDir>
#include <QUrl>

#include <malloc.h>

#include <chrono>
#include <numeric>

namespace benchmarks {
namespace {

using platform::DisplayObject;
using shell::CGlobalData;

constexpr const char* Home = "duzedokecheng";
constexpr const char* CoursePage = "onevideo";

// The ends of a stroke, on the left margin.
constexpr QPointF High(20, 600);
constexpr QPointF Low(20, 1900);

QPointF centreOf(const DisplayObject& object) {
    return object.boundsIn(nullptr).center();
}

int framesPainted() {
    return platform::Window::current().framesPainted();
}

toolkit::CMControl7& activeScreen() {
    return dynamic_cast<toolkit::CMControl7&>(*navigator().getScreen(navigator().activeScreenID()));
}

// The start screen's advert ends by itself.
void enterHome() {
    waitForScreen(Home);
    waitForRest();
}

// Returns the time from the finger's lifting to the page's first frame.
double openCourse() {
    const auto& tile = find<coursehome::CSoundItem>("the demo course", [](auto& item) {
        return item.data() && item.data()->type_f1 == standin::demo::themeCourse;
    });
    const QPointF point = tile.localToGlobal({90, 110});
    press(point);
    wait(50);
    const double lifted = now();
    release(point);
    waitForScreen(CoursePage);
    return now() - lifted;
}

void leaveCourse() {
    tap(centreOf(find<platform::Image>("its back button", [](auto& image) {
        return image.texture() && image.texture()->name() == "playicon11";
    })));
    waitForScreen(Home);
}

// A page's screen slides the tab bar in half a second after its layout.
void openTab(int index, const QString& screenId) {
    constexpr double SlideTime = 400;
    waitUntil("its tabs", [] {
        const auto shown = shownObjects();
        return std::any_of(shown.begin(), shown.end(), [](auto* object) {
            return dynamic_cast<shell::CBarPTButton*>(object) != nullptr;
        });
    });
    wait(SlideTime);
    tap(centreOf(find<shell::CBarPTButton>("its tabs", [&](auto&) { return index-- == 0; })));
    waitForScreen(screenId);
}

double scrollRange() {
    return find<platform::ScrollBar>("a scroll bar", [](auto&) { return true; }).maximum();
}

void requireScrolled(int from) {
    if (activeScreen().getverScrollBar() == from)
        throw std::runtime_error("a stroke did not scroll the screen");
}

std::vector<double> flingHome() {
    constexpr int Flings = 12;
    constexpr double GlideTime = 900;
    std::vector<double> work;
    const FrameMeter meter(work);
    for (int count = 0; count < Flings; ++count) {
        const int from = activeScreen().getverScrollBar();
        count % 2 == 0 ? fling(Low, High) : fling(High, Low);
        wait(GlideTime);
        requireScrolled(from);
    }
    return work;
}

QJsonObject home() {
    constexpr double IdleTime = 4000;
    enterHome();
    QJsonObject readings{{"flingFrame", percentile(flingHome(), 99)}};
    waitForRest();
    readings["memory"] = proportionalMemory();

    // The home's carousel keeps turning, so the course page serves as the still screen.
    activeScreen().setvertScrollBar(0);
    readings["courseTap"] = openCourse();
    waitForRest();
    const int painted = framesPainted();
    const double computed = processorTime();
    const double began = now();
    wait(IdleTime);
    readings["idleShare"] = (processorTime() - computed) / (now() - began);
    readings["idleFrames"] = framesPainted() - painted;
    return readings;
}

// Drags, since a fling would travel further in the long album. They pass over the middle of the list.
void scrollAlbum(const QString& id, int episodes, std::vector<double>& work) {
    const auto album = CGlobalData::g_kcmmdtdata->searchtypeid(id);
    if (!album || std::ssize(album->aqz) != episodes)
        throw std::runtime_error("an album has the wrong number of episodes");
    activeScreen().bubble("onesound", {{"id", id}});
    waitForScreen("onesound");
    auto& page = activeScreen();
    page.setvertScrollBar(static_cast<int>((scrollRange() - (Low - High).y()) / 2));
    waitForRest();
    {
        const FrameMeter meter(work);
        for (const auto& [from, to] : {std::pair(Low, High), std::pair(High, Low)}) {
            const int position = page.getverScrollBar();
            drag(from, to);
            requireScrolled(position);
        }
    }
    page.setvertScrollBar(0);
    leaveCourse();
}

double mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

QJsonObject album() {
    constexpr int Visits = 4;
    enterHome();
    std::vector<double> shortWork, longWork;
    for (int visit = 0; visit < Visits; ++visit) {
        scrollAlbum(ShortAlbum, ShortAlbumEpisodes, shortWork);
        scrollAlbum(LongAlbum, LongAlbumEpisodes, longWork);
    }
    return {{"shortFrame", mean(shortWork)}, {"longFrame", mean(longWork)}};
}

// Memory that has been freed would count too: the web engine collects its garbage when it likes, and the
// application's allocator keeps what it frees for the next pictures. So each live page runs the collector,
// which the probe has the engine show to them, and then the allocator hands back what it keeps.
void releaseFreedMemory() {
    const auto views = platform::WebView::live();
    const auto collected = std::make_shared<std::vector<bool>>();
    for (platform::WebView* view : views) {
        view->runScript("typeof gc == 'function' && (gc(), true)",
                        [collected](const QVariant& result) { collected->push_back(result.toBool()); });
    }
    waitUntil("the pages' collections", [&] { return collected->size() == views.size(); });
    if (std::ranges::find(*collected, false) != collected->end())
        throw std::runtime_error("a page has no collector to run");
    waitForRest();
    ::malloc_trim(0);
}

QJsonObject memoryAfterRounds(int rounds) {
    constexpr double Glance = 100;
    for (int round = 0; round < rounds; ++round) {
        for (const auto& [tab, screenId] :
             {std::pair(1, "homeland"), {2, "score"}, {3, "personal"}, {0, Home}}) {
            openTab(tab, screenId);
            wait(Glance);
        }
        openCourse();
        wait(Glance);
        leaveCourse();
    }
    waitForRest();
    releaseFreedMemory();
    return {{"whole", allocatedMemory()}, {"own", ownAllocatedMemory()}};
}

QJsonObject rounds() {
    enterHome();
    const QJsonObject afterTen = memoryAfterRounds(10);
    return {{"afterTen", afterTen}, {"afterHundred", memoryAfterRounds(90)}};
}

// By curl's own clock, which leaves its start out.
double timeCurl(const QString& url) {
    const QTemporaryDir folder;
    const QByteArray seconds =
        run("curl", {"-fsS", "--noproxy", "*", "-o", folder.filePath("file"), "-w", "%{time_total}", url});
    return seconds.toDouble() * 1000;
}

// Timed from when the scheduler, which looks twice a second, takes the record up.
QJsonObject download() {
    enterHome();
    const auto sound = std::make_shared<model::CSoundData>();
    sound->id = "40101";
    sound->url = QUrl(baselib::Settings::current().apiBase).resolved(QUrl(LargeFile)).toString();

    // Whoever writes first pays for fresh pages of the file cache, so neither of the timed two does.
    timeCurl(sound->url);
    const double curlTime = timeCurl(sound->url);

    CGlobalData::g_dldata->addDLMMData(sound, 0);
    const model::DownloadPtr record = CGlobalData::g_dldata->asounddata.at(0);

    resetPeakMemory();
    const double before = peakMemory();
    waitUntil("the download's start", [&] { return record->state != model::CDLData::Waiting; });
    const double began = now();
    waitUntil("the download's end", [&] { return record->state == model::CDLData::Complete; });
    return {{"time", now() - began}, {"curlTime", curlTime}, {"growth", peakMemory() - before}};
}

// Notes when a picture that the start screen asked for has come: its advert, from the server.
class AdvertWatch : public platform::Object {
public:
    AdvertWatch() {
        platform::Stage::current().addEventListener(media::CLDImage::ExchangeImage, this,
                                                    [this] { m_arrived = true; });
    }

    // A launch that the load held up even a little gets the advert's picture before the start screen's first
    // frame, and one that was not held up gets it just after. So a launch that is compared counts until the
    // start screen shows its advert.
    double shownAt() const {
        waitUntil("the advert's picture", [this] { return m_arrived; });
        waitUntil("a frame", [] { return !platform::Stage::current().needsRedraw(); });
        return now();
    }

private:
    bool m_arrived = false;
};

// From the personal centre: the time from the finger's lifting to the settings screen's first frame.
double settingsTap() {
    enterHome();
    openTab(3, "personal");
    waitForRest();
    const QPointF point = centreOf(find<DisplayObject>(
        "its settings button", [](auto& object) { return object.name() == "_btnSetting"; }));
    press(point);
    wait(50);
    const double lifted = now();
    release(point);
    waitForScreen("settings");
    const double tapTime = now() - lifted;

    // The size of the picture cache may come after the first frame, but it must come.
    waitUntil("the size of the picture cache", [] {
        return find<platform::TextField>("the size of the picture cache",
                                         [](auto& text) { return text.name() == "_txmemory"; })
            .text()
            .endsWith('M');
    });
    return tapTime;
}

// A new user's launch, to the start screen's advert, and then the settings screen.
QJsonObject launch(const AdvertWatch& advert) {
    const double advertAt = advert.shownAt();
    const double peak = peakMemory();
    return {{"advertAt", advertAt}, {"peak", peak}, {"settingsTap", settingsTap()}};
}

// Each look-up is timed alone, for addresses spread over the whole table. Comparing the result keeps the
// call, and shows that the table is the loaded one.
double pictureLookUp() {
    constexpr int LookUps = 5000;
    const media::CNCacheTable& table = *media::CMainData::g_ncacheTable;
    std::vector<double> times;
    for (int count = 0; count < LookUps; ++count) {
        const int index = count * (HeavyPictures / LookUps);
        const QString address = heavyPictureAddress(index);
        const auto began = std::chrono::steady_clock::now();
        const QString path = table.checkurl(address);
        const auto ended = std::chrono::steady_clock::now();
        if (path != heavyPicturePath(index))
            throw std::runtime_error("the picture table lacks a picture of the heavy user's save file");
        times.push_back(std::chrono::duration<double, std::micro>(ended - began).count());
    }
    return median(times);
}

// As a loader does when it finds that a stored picture's file has gone. Each removal is timed alone, for
// addresses spread over the whole table and apart from those that were looked up.
double pictureForgetting() {
    constexpr int Removals = 1000;
    media::CNCacheTable& table = *media::CMainData::g_ncacheTable;
    std::vector<double> times;
    for (int count = 0; count < Removals; ++count) {
        const int index = count * (HeavyPictures / Removals) + 5;
        const QString address = heavyPictureAddress(index);
        platform::files::remove(baselib::storagePath(heavyPicturePath(index)).value_or(QString()));
        const auto entries = table.aCacheTable().size();
        const auto began = std::chrono::steady_clock::now();
        table.removeurl(address);
        const auto ended = std::chrono::steady_clock::now();
        if (!table.checkurl(address).isEmpty() || table.aCacheTable().size() != entries - 1)
            throw std::runtime_error("the picture table did not forget a picture");
        times.push_back(std::chrono::duration<double, std::micro>(ended - began).count());
    }
    return median(times);
}

// The scheduler would take up a download that waited on one of its passes, which come twice a second.
QJsonObject heavy(const AdvertWatch& advert) {
    constexpr double SchedulerPasses = 1200;
    const double advertAt = advert.shownAt();
    wait(SchedulerPasses);
    requireHeavyUser();
    const double lookUp = pictureLookUp();
    // Before the forgetting, which deletes files that the settings screen would find missing.
    const double tap = settingsTap();
    return {{"advertAt", advertAt},
            {"pictureLookUp", lookUp},
            {"settingsTap", tap},
            {"pictureForgetting", pictureForgetting()}};
}

} // namespace

QJsonObject runScenario(const QString& name) {
    const AdvertWatch advert;
    const std::map<QString, std::function<QJsonObject()>> scenarios{
        {"home", home},
        {"album", album},
        {"rounds", rounds},
        {"download", download},
        {"launch", [&] { return launch(advert); }},
        {"heavy", [&] { return heavy(advert); }},
        {"repeated", [&] {
             requireRepeatedMedia();
             return launch(advert);
         }}};
    const auto scenario = scenarios.find(name);
    if (scenario == scenarios.end())
        throw std::runtime_error("there is no such scenario");

    waitForScreen("adregister");
    const double startScreenAt = now();
    QJsonObject readings = scenario->second();
    readings["startScreenAt"] = startScreenAt;
    return readings;
}

} // namespace benchmarks
