#pragma once

// The application with an album of silent sounds, long enough that none ends unless a test makes it.

#include "media/audio/CSoundUtil.h"
#include "model/catalogues/CGSoundData.h"
#include "support/AppTest.h"

#include <QDataStream>

class AudioTest : public support::AppTest {
protected:
    using AppTest::AppTest;

    static constexpr int LongSound = 600'000;

    static media::CSoundUtil& engine() { return media::CSoundUtil::instance(); }

    // A WAV file of 8000 one-byte samples a second.
    static QByteArray silence(int milliseconds) {
        const quint32 samples = 8 * milliseconds;
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        out << 36 + samples;
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1)
            << quint16(8);
        out.writeRawData("data", 4);
        out << samples;
        return bytes + QByteArray(samples, '\x80');
    }

    QString serveSilence(const QString& name, int milliseconds) {
        return server().serve("/test/" + name + ".wav", silence(milliseconds), "audio/wav");
    }

    // One sound for each letter; a lower-case one is locked.
    std::shared_ptr<model::CGSoundData> albumOf(const QString& ids) {
        const QString url = serveSilence("long", LongSound);
        auto album = std::make_shared<model::CGSoundData>();
        for (const QChar id : ids) {
            auto sound = std::make_shared<model::CSoundData>("7");
            sound->id = id;
            sound->title = "儿歌" + sound->id;
            sound->url = url;
            sound->bfree = id.isUpper();
            album->aqz.push_back(sound);
        }
        return album;
    }

    [[nodiscard]] bool waitUntilLoaded() {
        return waitUntil([] { return engine().getTotaltime() == "10:00"; });
    }
};
