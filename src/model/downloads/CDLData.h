#pragma once

// One download: an item, how far it has got and where its file lies.

#include "model/base/Forward.h"

#include <QString>

namespace media {
class CEndPointDownload;
}

namespace model {

struct CDLData {
    // The values of `state`, as the save file holds them.
    static constexpr int New = -1;
    static constexpr int Waiting = 1;
    static constexpr int Downloading = 2;
    static constexpr int Complete = 3;
    static constexpr int Paused = 4;

    // Where an item's file belongs in private storage. No id can lead out of the folder.
    static QString pathFor(const CCBaseData& item);

    // The downloader's completion.
    void callback();

    // A record that was downloading comes back waiting. Its list checks the path that it reads.
    void save(Writer& out) const;
    void load(Reader& in);

    int state = New;

    // Of the page that started the download.
    QString type_id;
    ItemPtr data;

    // The scheduler owns the downloader, and lends it to one record at a time.
    media::CEndPointDownload* ep = nullptr;

    // Relative to private storage; empty until the download starts.
    QString savePath;

    // When it was added, in milliseconds since 1970.
    double savetime = 0;

    bool visibleselect = false;
    bool selectdelete = false;
    bool editmode = false;
    bool delstate = false;
};

} // namespace model
