// Kills a process at random moments of saving and downloading. ORVIK_KILLS sets how often.

#include "baselib/settings/Settings.h"
#include "model/downloads/CDownLoadData.h"
#include "model/items/CSoundData.h"
#include "model/storage/CDataManager.h"
#include "model/user/CUserInfo.h"
#include "platform/runtime/Files.h"
#include "shell/hubs/CGlobalData.h"
#include "standin/Server.h"
#include "support/StageTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <random>

namespace {

using model::CDLData;
using shell::CGlobalData;
namespace files = platform::files;

constexpr qint64 FileSize = 3000000;

class SuddenDeathTest : public support::StageTest {};

// The process that is killed. It checks what the one before it left, then saves and downloads without end.
TEST_F(SuddenDeathTest, DISABLED_Victim) {
    ASSERT_TRUE(files::remove(storagePath()) &&
                QFile::link(qEnvironmentVariable("VICTIM_STORAGE"), storagePath()));
    baselib::Settings::current().apiBase = qEnvironmentVariable("VICTIM_API");
    CGlobalData::setprefix_url(true);
    CGlobalData::loaddata();
    CGlobalData::onInit();

    // The nickname lies at the start of the save file and counts the downloads that are listed after it.
    auto& records = CGlobalData::g_dldata->asounddata;
    QString& nickname = CGlobalData::g_userinfo->nichen;
    if (files::exists(storagePath("QDXY.dat"))) {
        ASSERT_EQ(nickname, QString::number(records.size()));
    }
    const QByteArray whole = standin::Server::syntheticBytes(0, FileSize);
    int complete = 0;
    for (const auto& record : records) {
        if (record->state != CDLData::Complete)
            continue;
        ++complete;

        // Each file is checked once; keeping them all would fill the disk.
        const QString path = storagePath(record->savePath);
        if (!files::exists(path + ".checked")) {
            ASSERT_TRUE(files::read(path) == whole) << path;
            ASSERT_TRUE(files::write(path + ".checked", {}) && files::remove(path));
        }
    }
    std::printf("ready %d\n", complete);
    std::fflush(stdout);

    while (true) {
        if (records.empty() || records.back()->state == CDLData::Complete) {
            const auto sound = std::make_shared<model::CSoundData>();
            sound->id = QString::number(records.size());
            sound->url = qEnvironmentVariable("VICTIM_FILE") + "?copy=" + sound->id;
            CGlobalData::g_dldata->addDLMMData(sound, 0);
            nickname = QString::number(records.size());
        }
        CGlobalData::g_dataManager->save();
        advance(100);
    }
}

TEST_F(SuddenDeathTest, TheNextStartFindsAWholeSaveFileAndNoWrongMedia) {
    standin::Server server;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VICTIM_STORAGE", storagePath("victim"));
    environment.insert("VICTIM_API", server.apiBase());
    environment.insert("VICTIM_FILE", server.serveSynthetic("/long.mp3", FileSize));
    environment.insert("TMPDIR", storagePath());
    ASSERT_TRUE(files::makeFolder(storagePath("victim")));

    std::mt19937 random(1);
    const int kills = qEnvironmentVariable("ORVIK_KILLS", "8").toInt();
    for (int round = 0, complete = 0; round <= kills || complete == 0; ++round) {
        QProcess victim;
        victim.setProcessEnvironment(environment);
        victim.start(QCoreApplication::applicationFilePath(),
                     {"--gtest_also_run_disabled_tests", "--gtest_filter=*.DISABLED_Victim"});
        QByteArray output;
        while (!output.contains("ready ") && victim.waitForReadyRead(60000))
            output += victim.readAll();
        ASSERT_TRUE(output.contains("ready ")) << output.toStdString();

        const int found = output.mid(output.indexOf("ready ") + 6).trimmed().toInt();
        ASSERT_GE(found, complete) << "A finished download was forgotten";
        complete = found;

        // Later rounds last longer, so that a slow machine finishes a download too.
        ASSERT_FALSE(
            victim.waitForFinished(static_cast<int>(random() % 400) + 200 * std::max(0, round - kills)))
            << victim.readAllStandardError().toStdString();
        victim.kill();
        victim.waitForFinished();
    }
}

} // namespace
