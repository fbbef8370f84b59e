#pragma once

// The one audio engine. It plays the sounds of one album, in order, shuffled or repeating one, from the
// downloaded copy where there is one. It never starts a locked sound. To start an album from a screen, call
// SSAudioPlayer::startAlbum.

#include "media/audio/CSoundBase.h"

#include <vector>

namespace baselib {
class CTickEvent;
}
namespace model {
class CGSoundData;
class CSoundData;
} // namespace model

namespace media {

class CSoundUtil : public CSoundBase {
public:
    enum Mode { TYPE_MODE_RANDOM = 1, TYPE_MODE_LOOP = 2, TYPE_MODE_ONE_LOOP = 3 };

    // What a listener hears. The text is the position for TYPE_PLAYING and the sound's title for TYPE_SELECT,
    // which alone carries an album title.
    enum Notice { TYPE_PLAYING = 0, TYPE_END = 1, TYPE_PAUSE = 2, TYPE_SELECT = 3 };
    using Listener =
        std::function<void(const QString& text, Notice type, const QString& id, const QString& albumTitle)>;
    using MusicBarFunction = std::function<void(const QString& title, const QString& picture)>;

    // The current id until a sound has been started.
    static constexpr const char* NoSound = "-1";

    static CSoundUtil& instance();
    ~CSoundUtil() override;

    // Makes that very album the play list, without touching playback. Null is ignored.
    void pushdata(std::shared_ptr<model::CGSoundData> album, Mode mode = TYPE_MODE_LOOP);
    const std::shared_ptr<model::CGSoundData>& data() const { return m_data; }
    const std::shared_ptr<model::CGSoundData>& sdata() const { return m_data; }

    // Replaces the play list alone: the mode and the shuffle order stay.
    void setData(std::shared_ptr<model::CGSoundData> album) { m_data = std::move(album); }

    // Every choice of TYPE_MODE_RANDOM draws a new order.
    Mode mode() const { return m_mode; }
    void setMode(Mode mode);

    // Starts a sound of the play list. The current one is resumed, or paused if `bneedpause` asks for it.
    void playmusic(const QString& id, bool bneedpause = false);
    void play();
    void pause();

    // Pauses and lets go of the stream, so that play() starts the sound afresh.
    void deactivepause();
    void donextsound();
    void dopresound();

    // Seeks to a fraction of the length, unless that lies beyond what has been loaded.
    void setprecent(double fraction);

    // Whole percentages.
    int getpercent() const;
    int getdownloadpercent() const { return m_loadedPercent; }

    // "mm:ss": the catalogue's figure until the sound has been measured.
    const QString& getTotaltime() const { return m_totaltime; }

    int playingTypes() const override;
    bool isPlaying() const { return m_bplay; }
    bool isPlayingid(const QString& id) const { return m_bplay && id == m_currentid; }
    const QString& currentid() const { return m_currentid; }
    void setCurrentid(const QString& id) { m_currentid = id; }

    // The current sound, or null when the play list does not hold its id.
    std::shared_ptr<model::CSoundData> get_currentsound() const;

    // One listener for each owner; it ends with its owner.
    void registerfunc(const platform::Object* owner, Listener listener);
    void removefunc(const platform::Object* owner);

    // Tells a new music strip what is playing. False when nothing is.
    bool updatemusicbar(const MusicBarFunction& function) const;

private:
    friend class baselib::CSingleton;

    struct Registration {
        platform::WeakObject owner;
        Listener listener;
    };

    CSoundUtil();

    std::shared_ptr<model::CSoundData> findSound(const QString& id) const;
    std::vector<int> playOrder() const;
    void step(int direction);
    void startAfresh(const model::CSoundData& sound);
    bool openStream(const QString& url);
    void playFromResumePosition();
    void setPlaying(bool playing);
    void notify(const QString& text, Notice type, const QString& albumTitle = {});
    void updateMusicBars() const;
    double position() const;
    double estimatedLength() const;

    void onTick(baselib::CTickEvent& tick);
    void onLoadProgress();
    void onLoadError();
    void onSoundEnd();

    std::shared_ptr<model::CGSoundData> m_data;
    std::vector<int> m_sintro;
    Mode m_mode = TYPE_MODE_LOOP;
    QString m_currentid = NoSound;
    bool m_bplay = false;
    std::shared_ptr<platform::Sound> m_stream;
    double m_musicChannelPosition = 0;
    int m_loadedPercent = 0;
    QString m_totaltime;
    QString m_title;
    QString m_picture;
    std::vector<Registration> m_afunc;
    double m_sinceReport = 0;
};

} // namespace media
