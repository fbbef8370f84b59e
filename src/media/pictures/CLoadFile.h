#pragma once

// Loads one picture at a time: from the picture cache, from a local file, or through the shared downloader.
// It raises Event::Complete, on a later turn, when `bitmapData` holds the new picture. A newer load replaces
// an older one that has not completed.

#include "platform/clock/Timer.h"
#include "platform/core/EventDispatcher.h"

#include <QImage>

namespace media {

class CLoadFile : public platform::EventDispatcher {
public:
    // A fresh name in private storage: saveName("sound") is "images/sound<time><random fraction>.jpg".
    static QString saveName(const QString& kind = {}, const QString& extension = ".jpg");

    // A downloaded picture is stored under `savefile`, whose extension chooses the encoding.
    void loadpic(const QString& url, const QString& savefile = {});

    // Downloads without asking the picture table first.
    void loadpic1(const QString& url, const QString& savefile = {});

    // A path that contains "images" lies in private storage, any other in the package. False when there is no
    // such file inside that folder.
    bool loadfile1(const QString& path);

    // The download that this loader waited for has been stored at `path`.
    void cacheLoadfile(const QString& path);

    // Gives up the load under way; the last picture stays.
    void cancel();

    // The remote address while a download is pending, the file's path once decoding has begun.
    const QString& url() const { return m_url; }

    QImage bitmapData;

private:
    void decode(const QByteArray& bytes);

    QString m_url;
    platform::Timer m_decoding{this};
};

} // namespace media
