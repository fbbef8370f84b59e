// Runs the probe against a stand-in of its own, and prints each figure beside its goal.

#include "benchmarks/Plan.h"
#include "benchmarks/Run.h"
#include "standin/Server.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace benchmarks;

// A figure that takes seconds to measure is the median of this many launches.
constexpr int Launches = 3;

// Which side of the goal counts as met; a value equal to the goal passes either way.
enum class Bound { AtMost, AtLeast };

// A negative width pads on the right and a positive one on the left, so names and goals line up at
// their start and measurements at their end. Chained arg calls also scan text that is already
// filled in, so a figure's name must not hold a marker such as %2.
void printRow(const QString& figure, const QString& measured, const QString& goal, const QString& remark) {
    std::puts(
        QString("%1 %2  %3  %4").arg(figure, -84).arg(measured, 10).arg(goal, -12).arg(remark).toUtf8());
    // Measuring can take long, so a row is pushed out at once even when the output goes to a pipe.
    std::fflush(stdout);
}

// One row of the report: its goal, unit and rounding. The verdict uses the unrounded value, so
// with a goal of 1.2 and two decimals a value of 1.204 prints as 1.20 and still reads MISSED.
struct Figure {
    const char* name;
    double goal;
    const char* unit;
    int decimals;
    Bound bound = Bound::AtMost;

    void print(double value, const QString& detail = {}) const {
        const bool atMost = bound == Bound::AtMost;
        // A NaN, such as 0 / 0 from two missing readings, fails either comparison and so reads
        // MISSED.
        const QString verdict = (atMost ? value <= goal : value >= goal) ? "met" : "MISSED";
        // A small negative difference would otherwise read "-0".
        QString shown = QString::number(value, 'f', decimals);
        if (shown.toDouble() == 0)
            shown = QString::number(0.0, 'f', decimals);
        printRow(name, shown + ' ' + unit, (atMost ? "≤ " : "≥ ") + QString::number(goal) + ' ' + unit,
                 detail.isEmpty() ? verdict : verdict + " (" + detail + ')');
    }
};

QString against(double value, double other, const char* unit) {
    return QString("%1 against %2 %3").arg(value, 0, 'f', 1).arg(other, 0, 'f', 1).arg(unit);
}

// On fresh storage, so the first run's unpacking is part of every figure. The picture cache is empty unless a
// run of the probe in the mode `preparation` has filled the storage first, which is not timed.
QJsonObject probe(const standin::Server& server, const QString& scenario, const QString& preparation = {}) {
    // The folder is deleted on return, so no launch inherits another's storage. The preparing run
    // and the measured one share it, which is how a prepared save file reaches the second.
    const QTemporaryDir folder;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORVIK_API_BASE", server.apiBase());
    environment.insert("ORVIK_WEB_ROOT", server.webRoot());
    environment.insert("ORVIK_STORAGE", folder.filePath("storage"));
    // The probe must lie beside this program, under the same name with "-probe" added.
    const QString program = QCoreApplication::applicationFilePath() + "-probe";
    if (!preparation.isEmpty())
        run(program, {preparation}, environment);

    // Taken after the preparation, so that its time stays out. The probe's own times are
    // subtracted from this one, so both processes must read the same clock.
    const double launchedAt = now();
    QJsonObject readings = QJsonDocument::fromJson(run(program, {scenario}, environment)).object();
    readings["launch"] = readings["startScreenAt"].toDouble() - launchedAt;
    // Without this test a scenario that reports no advert would get a large negative time, as the
    // missing reading counts as 0.
    if (readings.contains("advertAt"))
        readings["launchToAdvert"] = readings["advertAt"].toDouble() - launchedAt;
    return readings;
}

// The launches run one after another, each on storage of its own but against the same server.
std::vector<QJsonObject> probeRepeatedly(const standin::Server& server, const QString& scenario) {
    std::vector<QJsonObject> runs(Launches);
    std::generate(runs.begin(), runs.end(), [&] { return probe(server, scenario); });
    return runs;
}

// A reading that a run lacks counts as 0 and pulls the median down without an error, so the names
// passed here must match those that the probe writes.
double medianOf(const std::vector<QJsonObject>& runs, const char* reading) {
    std::vector<double> samples;
    for (const QJsonObject& readings : runs)
        samples.push_back(readings[reading].toDouble());
    return median(samples);
}

// The six figures come from the same launches, but each median is taken on its own, so two rows
// may stem from different launches. Times arrive in milliseconds and the idle share as a fraction,
// hence the factors 1000 and 100.
void reportHome(standin::Server& server) {
    const auto runs = probeRepeatedly(server, "home");
    Figure{"Launch to the start screen", 1.3, "s", 2}.print(medianOf(runs, "launch") / 1000);
    Figure{"A frame's work flinging the home, 99th percentile", 8, "ms", 1}.print(
        medianOf(runs, "flingFrame"));
    Figure{"A tap to the first frame of a course page", 50, "ms", 0}.print(medianOf(runs, "courseTap"));
    Figure{"Idle on a still screen: painted", 0, "frames", 0}.print(medianOf(runs, "idleFrames"));
    Figure{"Idle on a still screen: share of a core", 2, "%", 1}.print(medianOf(runs, "idleShare") * 100);
    Figure{"Memory (PSS) on the home, before any web view", 150, "MB", 0}.print(medianOf(runs, "memory") /
                                                                                Megabyte);
}

// Both albums repeat the same few episodes under new ids, so that they differ in nothing but their length.
void lengthenAlbums(QJsonObject& envelope) {
    constexpr int IdsPerAlbum = 10000;
    QJsonObject content = envelope["content"].toObject();
    QJsonArray albums = content["musiclists"].toArray();
    // Copied before any album is changed. The first album needs at least one episode, because the
    // loop below takes an index modulo this size.
    const QJsonArray models = albums.at(0)["sub_music"].toArray();
    for (QJsonValueRef entry : albums) {
        QJsonObject album = entry.toObject();
        const QString id = album["typeId"].toString();
        if (id != LongAlbum && id != ShortAlbum)
            continue;
        QJsonArray episodes;
        for (int index = 0; index < (id == LongAlbum ? LongAlbumEpisodes : ShortAlbumEpisodes); ++index) {
            QJsonObject episode = models[index % models.size()].toObject();
            // Keeps the ids of the two albums apart while neither has more than 10,000 episodes: a
            // typeId of 7 gives 70000, 70001 and so on.
            episode["id"] = QString::number(id.toInt() * IdsPerAlbum + index);
            episodes << episode;
        }
        album["sub_music"] = episodes;
        // The JSON objects and arrays taken out above are copies, so each changed level is written
        // back into the one that holds it: album, list, content, envelope.
        entry = album;
    }
    content["musiclists"] = albums;
    envelope["content"] = content;
}

void reportAlbum(standin::Server& server) {
    // Must precede the probe, which fetches the list during its launch.
    server.patchReply("radio_getall", lengthenAlbums);
    const QJsonObject readings = probe(server, "album");
    const double longFrame = readings["longFrame"].toDouble();
    const double shortFrame = readings["shortFrame"].toDouble();
    // Both frame times come from one launch. A ratio near 1 means that the work of a frame hardly
    // depends on the length of the list.
    Figure{"A frame's work on 1,000 episodes, against 20", 1.2, "×", 2}.print(
        longFrame / shortFrame, against(longFrame, shortFrame, "ms"));
}

// Memory that the processes have allocated, once what they had freed has been handed back. The application's
// own process is shown beside the whole, which holds the browser engine's processes too.
void reportRounds(standin::Server& server) {
    const QJsonObject readings = probe(server, "rounds");
    const auto megabytes = [&](const char* after, const char* part) {
        return readings[after][part].toDouble() / Megabyte;
    };
    const double late = megabytes("afterHundred", "whole");
    const double early = megabytes("afterTen", "whole");
    // The verdict rests on the whole: 208 MB after 200 MB gives 1.04 and is met. The application's
    // own share appears just in the remark.
    Figure{"Memory after 100 rounds, against after 10", 1.05, "×", 2}.print(
        late / early, "allocated " + against(late, early, "MB") + "; the application's own " +
                          against(megabytes("afterHundred", "own"), megabytes("afterTen", "own"), "MB"));
}

void reportDownload(standin::Server& server) {
    server.serveSynthetic(LargeFile, LargeFileBytes);
    const auto runs = probeRepeatedly(server, "download");
    // Turns a median time in milliseconds into MB/s: 500 MB in 2,500 ms is 200 MB/s. If curl needs
    // 2,000 ms, that is 250 MB/s, and the ratio of 0.8 just meets the goal.
    const auto speed = [&](const char* time) {
        return LargeFileBytes / Megabyte / (medianOf(runs, time) / 1000);
    };
    Figure{"A 500 MB download: speed against curl", 0.8, "×", 2, Bound::AtLeast}.print(
        speed("time") / speed("curlTime"), against(speed("time"), speed("curlTime"), "MB/s"));
    Figure{"A 500 MB download: more memory at its peak", 20, "MB", 0}.print(medianOf(runs, "growth") /
                                                                            Megabyte);
}

// Alternates the two kinds of launch, so that a change in the machine's load falls on both alike.
void reportHeavy(standin::Server& server) {
    std::vector<QJsonObject> fresh, heavy, repeated;
    for (int count = 0; count < Launches; ++count) {
        fresh.push_back(probe(server, "launch"));
        heavy.push_back(probe(server, "heavy", "heavyfile"));
        repeated.push_back(probe(server, "repeated", "repeatedfile"));
    }
    // Checked before any row is printed: a request for these files means that the saved entries
    // were not used, so the timings would describe a different launch.
    if (server.count(HeavyFolder) > 0)
        throw std::runtime_error("a launch fetched what the heavy user's save file holds");
    // The new user's launches are the baseline for both save files, and further down for the
    // settings tap too.
    const double heavyLaunch = medianOf(heavy, "launchToAdvert");
    const double freshLaunch = medianOf(fresh, "launchToAdvert");
    Figure{"Launch with a heavy user's save file, against a new user's", 1.1, "×", 2}.print(
        heavyLaunch / freshLaunch, against(heavyLaunch, freshLaunch, "ms"));
    Figure{"A picture look-up in a table of 50,000 entries, median", 1, "µs", 2}.print(
        medianOf(heavy, "pictureLookUp"));
    Figure{"Forgetting a picture whose file is gone, in a table of 50,000, median", 20, "µs", 2}.print(
        medianOf(heavy, "pictureForgetting"));
    const double repeatedLaunch = medianOf(repeated, "launchToAdvert");
    Figure{"Launch with 20,000 media addresses twice, against a new user's", 1.5, "×", 2}.print(
        repeatedLaunch / freshLaunch, against(repeatedLaunch, freshLaunch, "ms"));
    const double heavyTap = medianOf(heavy, "settingsTap");
    const double freshTap = medianOf(fresh, "settingsTap");
    Figure{"A tap to the first frame of the settings screen, a heavy user's against a new user's", 1.5, "×",
           2}
        .print(heavyTap / freshTap, against(heavyTap, freshTap, "ms"));
}

void reportLongPath(standin::Server& server) {
    std::vector<QJsonObject> fresh, longPath;
    for (int count = 0; count < Launches; ++count) {
        fresh.push_back(probe(server, "launch"));
        // Runs the same scenario as the fresh launch, so the prepared save file is the one
        // difference between them.
        longPath.push_back(probe(server, "launch", "longpathfile"));
    }
    const double longLaunch = medianOf(longPath, "launchToAdvert");
    const double freshLaunch = medianOf(fresh, "launchToAdvert");
    Figure{"Launch with one 64 KB picture path, against a new user's", 1.5, "×", 2}.print(
        longLaunch / freshLaunch, against(longLaunch, freshLaunch, "ms"));
    const double longPeak = medianOf(longPath, "peak") / Megabyte;
    const double freshPeak = medianOf(fresh, "peak") / Megabyte;
    // A difference, not a ratio, so it can be negative, which also meets the goal.
    Figure{"Launch with one 64 KB picture path: more memory at its peak", 50, "MB", 0}.print(
        longPeak - freshPeak, against(longPeak, freshPeak, "MB"));
}

void printHeading() {
    double load = 0;
    // When the system gives no load average, the line is left out and the report goes on.
    if (getloadavg(&load, 1) == 1)
        std::printf(
            "The load average is %.1f. Times mean most on a quiet machine, with the window left alone.\n\n",
            load);
    printRow("Figure", "Measured", "Goal", {});
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QMap<QString, void (*)(standin::Server&)> reports{
        {"home", reportHome},         {"album", reportAlbum}, {"rounds", reportRounds},
        {"download", reportDownload}, {"heavy", reportHeavy}, {"longpath", reportLongPath}};
    // A QMap iterates in the order of its keys, so the running order is kept here. A new report
    // has to be added to both.
    const QStringList all{"home", "album", "rounds", "download", "heavy", "longpath"};
    try {
        printHeading();
        // Names given as arguments run in their order. An unknown one stops the program when its
        // turn comes, after the rows of those before it have been printed.
        for (const QString& name : argc > 1 ? application.arguments().mid(1) : all) {
            if (!reports.contains(name))
                throw std::runtime_error("the scenarios are " + all.join(", ").toStdString());
            // A new server for each report keeps patched replies, synthetic files and request
            // counts from leaking into the next.
            standin::Server server;
            server.signInAsDemo(DeviceId);
            reports[name](server);
        }
        // A missed goal does not change the exit status; an exception does.
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvik-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
