/*
 * Builds save files for the launch scenarios and checks, in a launched application, that they were
 * loaded. The writers fill the application's global tables and lists and then have the data
 * manager save them; the checks look at the same globals in the process that read the file. Both
 * sides derive addresses, paths and counts from the same constants and functions, so a change to
 * one of these needs newly written files.
 */
#include "benchmarks/probe/HeavyUser.h"

#include "baselib/settings/Settings.h"
#include "baselib/values/StoragePath.h"
#include "benchmarks/Plan.h"
#include "media/cache/CDLCacheTable.h"
#include "media/cache/CMainData.h"
#include "media/cache/CNCacheTable.h"
#include "model/downloads/CDownLoadData.h"
#include "model/items/CSoundData.h"
#include "model/items/CVideoData.h"
#include "model/legacy/CFavDLData.h"
#include "model/storage/CDataManager.h"
#include "model/storage/Records.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "shell/hubs/CGlobalData.h"

#include <QDateTime>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace benchmarks {
namespace {

using media::CMainData;
using model::CDLData;
using shell::CGlobalData;

// Downloads take the ids 900000 to 900499 and favourites 900500 to 900799, so no programme is
// both. requireHeavyUser() expects exactly these numbers.
constexpr int Downloads = 500;
constexpr int Favourites = 300;

// Beyond the ids of the demo catalogue.
constexpr int FirstId = 900000;

// Between two records, in milliseconds: the oldest was added long ago.
constexpr double AddingInterval = 3600000;

QString address(const QString& path) {
    // The heavy folder starts with a slash, so it replaces the whole path of the base and keeps
    // its scheme, host and port.
    return QUrl(baselib::Settings::current().apiBase).resolved(QUrl(HeavyFolder + path)).toString();
}

void writeInStorage(const QString& path, const QByteArray& bytes) {
    const auto absolute = baselib::storagePath(path);
    if (!absolute || !platform::files::write(*absolute, bytes))
        throw std::runtime_error("cannot write the heavy user's file " + path.toStdString());
}

// With their files, so that a launch lists a folder as full as a real user's.
void addPictures() {
    for (int index = 0; index < HeavyPictures; ++index) {
        CMainData::g_ncacheTable->pushdata(heavyPictureAddress(index), heavyPicturePath(index));
        writeInStorage(heavyPicturePath(index), "a stored picture " + QByteArray::number(index));
    }
}

// Finished, as the scheduler leaves a download, so that a launch fetches none of them.
void addDownloads(double addedAt) {
    model::CDownLoadData& downloads = *CGlobalData::g_dldata;
    for (int index = 0; index < Downloads; ++index) {
        // Odd indices are videos and even ones sounds, 250 of each.
        const bool video = index % 2 == 1;
        const model::ItemPtr item = video ? model::ItemPtr(std::make_shared<model::CVideoData>())
                                          : std::make_shared<model::CSoundData>();
        item->id = QString::number(FirstId + index);
        item->title = "离线节目 " + item->id;
        item->url = address("media/" + item->id + (video ? ".mp4" : ".mp3"));
        // Index 0 is the newest; the last, 499, was added 499 hours before it, almost three weeks.
        const double time = addedAt - index * AddingInterval;
        if (!(video ? downloads.addDLKCData(item, time) : downloads.addDLMMData(item, time)))
            throw std::runtime_error("the download list refused a heavy user's download");

        // Adding tells only whether it succeeded, so the new record is taken from the end of its
        // list. This relies on the models appending.
        CDLData& record = *(video ? downloads.aybdata : downloads.asounddata).back();
        const QByteArray bytes = "a finished download " + item->id.toLatin1();
        record.state = CDLData::Complete;
        record.savePath = CDLData::pathFor(*item);
        writeInStorage(record.savePath, bytes);
        // Matches the small file just written, not a real programme: 26 bytes for the text with a
        // six-digit id.
        item->size = static_cast<int>(bytes.size());
        item->bis_download = true;
        // The media table must know the file too, since requireHeavyUser() counts its entries as
        // well as the records.
        CMainData::g_dlcacheTable->pushdata(item->url, record.savePath);
    }
}

void addFavourites(double addedAt) {
    model::CFavDLData& favourites = *CGlobalData::g_favdata;
    for (int index = 0; index < Favourites; ++index) {
        const QString id = QString::number(FirstId + Downloads + index);
        const model::CQBdata item{.id = id,
                                  .title = "收藏节目 " + id,
                                  .pic = heavyPictureAddress(index),
                                  .urlphone_file = address("media/" + id + ".mp3")};
        const double time = addedAt - index * AddingInterval;
        if (!(index % 2 == 0 ? favourites.addDLMMData(item, time) : favourites.addDLVideoData(item, time)))
            throw std::runtime_error("the favourites refused a heavy user's favourite");
    }
}

QString saveFilePath() {
    return platform::Runtime::current().storagePath() + '/' + CGlobalData::g_dataManager->m_savefile;
}

void save() {
    // The file's existence is the sign of success afterwards, so an older one must not be there to
    // pass for it.
    platform::files::remove(saveFilePath());
    CGlobalData::g_dataManager->save();
    if (!platform::files::exists(saveFilePath()))
        throw std::runtime_error("the save file was not written");
}

template <class List>
int lengthOf(const List& first, const List& second) {
    return static_cast<int>(first.size() + second.size());
}

} // namespace

// Depends on nothing but the index and the configured base, so the launched process can work out
// the address that the writing process stored.
QString heavyPictureAddress(int index) {
    return address("pictures/cover" + QString::number(index) + ".jpg");
}

QString heavyPicturePath(int index) {
    return "images/pic" + QString::number(index) + ".jpg";
}

void writeHeavySaveFile() {
    const double addedAt = static_cast<double>(QDateTime::currentMSecsSinceEpoch());
    addPictures();
    addDownloads(addedAt);
    addFavourites(addedAt);
    save();
}

void writeLongPathSaveFile() {
    // 32767 times two characters and one more make 65535, the largest length that 16 bits can
    // hold.
    CMainData::g_ncacheTable->pushdata(heavyPictureAddress(0), QString("a/").repeated(32767) + "x");
    save();
}

void requireHeavyUser() {
    const model::CDownLoadData& downloads = *CGlobalData::g_dldata;
    const model::CFavDLData& favourites = *CGlobalData::g_favdata;
    const auto finished = [](const auto& list) {
        return std::all_of(list.begin(), list.end(), [](const model::DownloadPtr& record) {
            return record->state == CDLData::Complete;
        });
    };
    // The two tables may hold further entries, but the download and favourite lists must match
    // exactly.
    if (std::ssize(CMainData::g_ncacheTable->aCacheTable()) < HeavyPictures ||
        std::ssize(CMainData::g_dlcacheTable->aCacheTable()) < Downloads ||
        lengthOf(downloads.asounddata, downloads.aybdata) != Downloads ||
        lengthOf(favourites.asounddata, favourites.aybdata) != Favourites)
        throw std::runtime_error("the launch did not load all of the heavy user's save file");
    // This proves something only after the scheduler has had time for a pass, so the caller waits
    // before it checks.
    if (!finished(downloads.asounddata) || !finished(downloads.aybdata))
        throw std::runtime_error("the launch took up a heavy user's finished download again");
}

void writeRepeatedMediaSaveFile() {
    media::CDLCacheTable& media = *CMainData::g_dlcacheTable;
    for (int index = 0; index < RepeatedMedia; ++index) {
        const QString id = QString::number(FirstId + index);
        media.pushdata(address("media/" + id + ".mp3"), "mov/qb" + id + ".mp3");
    }
    save();

    // The table cannot hold an address twice, so its section is written again with each entry repeated.
    model::Writer once, twice;
    media.save(once);
    // The section begins with its count as a 32-bit integer, which is cut off here because the
    // doubled section needs its own.
    const QByteArray entries = once.bytes().mid(sizeof(qint32));
    // 40000 entries: the whole list and then the whole list again, so a repeat comes 20000 entries
    // after its first. The count is right only if the table was empty before this function filled
    // it.
    twice.writeInt(2 * RepeatedMedia);
    twice.writeBytes(entries + entries);
    QByteArray file = platform::files::read(saveFilePath()).value_or(QByteArray());
    // The section must occur exactly once, or the replacement would miss it or change other data.
    // A save file that could not be read is empty, counts none and fails here too.
    if (file.count(once.bytes()) != 1 ||
        !platform::files::write(saveFilePath(), file.replace(once.bytes(), twice.bytes())))
        throw std::runtime_error("cannot repeat the media table of the save file");
}

void requireRepeatedMedia() {
    // 20000 and not 40000, since a repeated address replaces its earlier entry.
    if (std::ssize(CMainData::g_dlcacheTable->aCacheTable()) != RepeatedMedia)
        throw std::runtime_error("the launch did not load the media table of the save file");
}

} // namespace benchmarks
