/*
 * Plays the sounds of one album as a stream, keeps the play order and tells listeners and music
 * bars what happens. A new sound goes through startAfresh, which drops the old stream, opens a
 * cached file or web address and plays it. pause keeps the stream and its position for play to
 * resume, while deactivepause gives up both. All changes of m_bplay go through setPlaying, which
 * also starts and stops the clock and the system player. When a sound ends, onSoundEnd steps on to
 * the next unlocked one.
 */
#include "media/audio/CSoundUtil.h"

#include "baselib/core/CTick.h"
#include "baselib/values/CArrayUtil.h"
#include "baselib/values/NumberText.h"
#include "baselib/values/Numbers.h"
#include "baselib/values/WebAddress.h"
#include "dialogs/notices/CToast.h"
#include "media/cache/CDLCacheTable.h"
#include "media/cache/CMainData.h"
#include "media/player/SSAudioPlayer.h"
#include "model/catalogues/CGSoundData.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/items/CSoundData.h"
#include "platform/core/Trace.h"
#include "platform/media/Sound.h"
#include "shell/bar/CBottomBar.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/root/CMain.h"
#include "socket/statistics/CSKStatistics.h"

#include <cmath>
#include <numeric>

namespace media {

using shell::CGlobalData;
using shell::CQApp;

namespace {

constexpr double ReportInterval = 1000;

QString timeText(double milliseconds) {
    // Minutes are not folded into hours: 3725000 ms is 3725 s, which gives 62 minutes and 5
    // seconds.
    const qint64 seconds = baselib::toInt64(milliseconds / 1000);
    return baselib::paddedText(seconds / 60) + ":" + baselib::paddedText(seconds % 60);
}

std::vector<int> albumOrder(const model::CGSoundData& album) {
    std::vector<int> order(album.aqz.size());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

void showPlayCount(int /*code*/, const QString& count, const QString& id) {
    // The count is matched by id, not by the current sound, because another sound may be playing
    // when the answer comes.
    if (const auto sound = CGlobalData::g_kcmmdtdata->searchid(id)) {
        sound->pNum = count;
        sound->viewupdate();
    }
}

void announceMobileData() {
    if (!shell::CExchageInfo::instance().b3gflag || !CQApp::bnetworkflag || !CQApp::bmessageplay)
        return;
    dialogs::CToast::show(shell::CMain::instance(), "该功能会使用手机流量");
    // Cleared once shown, so the notice does not return at every play until the flag is set again.
    CQApp::bmessageplay = false;
}

} // namespace

CSoundUtil::CSoundUtil() : CSoundBase(typeid(CSoundUtil), "comlib.qoz.util7::CSoundUtil") {}

CSoundUtil::~CSoundUtil() = default;

CSoundUtil& CSoundUtil::instance() {
    return getInstanceOrCreate<CSoundUtil>();
}

void CSoundUtil::pushdata(std::shared_ptr<model::CGSoundData> album, Mode mode) {
    // A null album leaves the present list and mode as they are.
    if (!album)
        return;
    m_data = std::move(album);
    m_sintro = albumOrder(*m_data);
    setMode(mode);
}

void CSoundUtil::setMode(Mode mode) {
    // Only the indexes are shuffled, never the caller's album. Asking for random mode again draws
    // a new order.
    if (mode == TYPE_MODE_RANDOM)
        m_sintro = baselib::CArrayUtil::randomArr(m_sintro);
    m_mode = mode;
}

void CSoundUtil::playmusic(const QString& id, bool bneedpause) {
    const auto sound = findSound(id);
    if (sound && sound->isLocked())
        return;
    // For the current sound this acts as a switch: it resumes when paused, and pauses when playing
    // only if the caller asked for that.
    if (id == m_currentid) {
        if (!m_bplay)
            play();
        else if (bneedpause)
            pause();
    } else if (sound) {
        startAfresh(*sound);
    } else {
        platform::trace("The play list has no sound " + id);
    }
}

void CSoundUtil::play() {
    announceMobileData();
    if (m_bplay)
        return;
    // A kept stream means a pause or a finished sound, so play goes on from the stored position.
    // Without one the sound must be opened again, and only then is its lock checked.
    if (m_stream) {
        playFromResumePosition();
        updateMusicBars();
    } else if (const auto sound = get_currentsound(); sound && !sound->isLocked()) {
        startAfresh(*sound);
    }
}

void CSoundUtil::pause() {
    if (m_bplay) {
        // The position is read before the stop, while the stream still has it.
        m_musicChannelPosition = m_stream->position();
        m_stream->stop();
    }
    // Runs even when nothing was playing, so listeners get TYPE_END from every pause, including
    // the one inside startAfresh.
    setPlaying(false);
}

void CSoundUtil::deactivepause() {
    pause();
    // The member is emptied before closing, so anything that the close sets off finds no stream.
    if (const auto stream = std::exchange(m_stream, nullptr))
        stream->close();
    m_musicChannelPosition = 0;
    // Must be zero whenever the stream is gone, since estimatedLength uses the stream as soon as
    // this is above zero.
    m_loadedPercent = 0;
}

void CSoundUtil::donextsound() {
    step(1);
}

void CSoundUtil::dopresound() {
    step(-1);
}

void CSoundUtil::setprecent(double fraction) {
    // Only the loaded part can be reached: with 40 percent loaded, 0.5 is ignored. The negated
    // test also turns away a fraction that is not a number.
    if (!m_stream || !(fraction * 100 <= m_loadedPercent))
        return;
    m_musicChannelPosition = estimatedLength() * std::max(fraction, 0.0);
    // While paused, the new position is only stored, and the next play() starts from it.
    if (m_bplay)
        m_stream->play(m_musicChannelPosition);
    notify(timeText(m_musicChannelPosition), TYPE_PLAYING);
}

int CSoundUtil::getpercent() const {
    const double length = estimatedLength();
    // At 30000 ms of an estimated 120000 the result is 25. The loaded percentage is the upper
    // limit, and an unknown length gives 0.
    return length > 0 ? std::min(baselib::toInt(position() * 100 / length), m_loadedPercent) : 0;
}

int CSoundUtil::playingTypes() const {
    return CSoundBase::playingTypes() | (m_bplay ? TYPE_SOUND_MUSIC : 0);
}

std::shared_ptr<model::CSoundData> CSoundUtil::get_currentsound() const {
    return findSound(m_currentid);
}

void CSoundUtil::registerfunc(const platform::Object* owner, Listener listener) {
    // Listeners whose owner is gone are dropped here. Each owner holds one entry, so a second
    // registration changes nothing until removefunc.
    std::erase_if(m_afunc, [](const Registration& entry) { return entry.owner.expired(); });
    if (std::none_of(m_afunc.begin(), m_afunc.end(), [owner](auto& entry) { return entry.owner.is(owner); }))
        m_afunc.push_back({owner, std::move(listener)});
}

void CSoundUtil::removefunc(const platform::Object* owner) {
    std::erase_if(m_afunc, [owner](const Registration& entry) { return entry.owner.is(owner); });
}

bool CSoundUtil::updatemusicbar(const MusicBarFunction& function) const {
    if (!m_bplay || !function)
        return false;
    function(m_title, m_picture);
    return true;
}

std::shared_ptr<model::CSoundData> CSoundUtil::findSound(const QString& id) const {
    return m_data ? m_data->searchid(id) : nullptr;
}

// The album is the caller's own and may have changed since the shuffle order was drawn.
std::vector<int> CSoundUtil::playOrder() const {
    // Before the first sound even random mode starts from the top of the album.
    if (m_mode != TYPE_MODE_RANDOM || m_currentid == NoSound)
        return albumOrder(*m_data);
    auto order = m_sintro;
    // If the album shrank from five sounds to three, {4,1,3,0,2} becomes {1,0,2}. Sounds added
    // since then do not appear until a new order is drawn.
    std::erase_if(order, [this](int index) { return index >= std::ssize(m_data->aqz); });
    return order;
}

void CSoundUtil::step(int direction) {
    if (!m_data || m_data->aqz.empty())
        return;
    const bool started = m_currentid != NoSound;
    if (started && m_mode == TYPE_MODE_ONE_LOOP) {
        pause();
        // pause stores the position just reached, so the reset must follow it. playmusic then
        // finds the current sound paused and plays it from the start, whichever direction was
        // asked.
        m_musicChannelPosition = 0;
        playmusic(m_currentid);
        return;
    }

    auto order = playOrder();
    if (started) {
        if (direction < 0)
            std::reverse(order.begin(), order.end());
        const auto current = std::find_if(
            order.begin(), order.end(), [this](int index) { return m_data->aqz[index]->id == m_currentid; });
        // The album may have been replaced while its old sound was current; then there is no
        // neighbour to step to.
        if (current == order.end())
            return;
        // Puts the current sound last: from 1 in {0,1,2,3}, forward gives {2,3,0,1} and backward
        // {0,3,2,1}. It is thus played again only if all the others are locked.
        std::rotate(order.begin(), current + 1, order.end());
    }
    for (const int index : order) {
        if (const auto sound = m_data->aqz[index]; !sound->isLocked()) {
            startAfresh(*sound);
            return;
        }
    }
}

void CSoundUtil::startAfresh(const model::CSoundData& sound) {
    // Comes before the new id is stored, so the TYPE_END it sends still names the previous sound.
    deactivepause();
    const auto album = CGlobalData::g_kcmmdtdata->searchGSDbyid(sound.id);
    m_currentid = sound.id;
    m_totaltime = sound.totaltime;
    m_title = sound.title;
    m_picture = album ? album->pic : QString();

    if (openStream(sound.url)) {
        CGlobalData::g_skstatistics->playsend(sockets::CSKStatistics::TYPE_SOUND, sound.id, showPlayCount);
        playFromResumePosition();
    }
    notify(m_title, TYPE_SELECT, album ? album->title : "精品推荐");
    // Asked again because opening may have failed or a listener may have paused the sound.
    if (m_bplay)
        updateMusicBars();
}

bool CSoundUtil::openStream(const QString& url) {
    const QString downloaded = CMainData::g_dlcacheTable->checkurl(url);
    // A web address is required only when there is no downloaded copy.
    if (downloaded.isEmpty() && !baselib::isWebAddress(url)) {
        platform::trace("Sound " + m_currentid + " has no web address");
        return false;
    }
    m_stream = std::make_shared<platform::Sound>();
    m_stream->addEventListener(platform::Sound::Progress, this, &CSoundUtil::onLoadProgress);
    m_stream->addEventListener(platform::Event::Failed, this, &CSoundUtil::onLoadError);
    m_stream->addEventListener(platform::Event::Complete, this, &CSoundUtil::onSoundEnd);
    m_stream->load(downloaded.isEmpty() ? url : downloaded);
    return true;
}

void CSoundUtil::playFromResumePosition() {
    pauseBackground();
    m_stream->play(m_musicChannelPosition);
    setPlaying(true);
}

void CSoundUtil::setPlaying(bool playing) {
    m_bplay = playing;
    auto& tick = baselib::CTick::instance();
    if (playing) {
        tick.addEventListener(baselib::CTickEvent::TICK, this, &CSoundUtil::onTick);
        SSAudioPlayer::play();
    } else {
        tick.removeEventListener(baselib::CTickEvent::TICK, this, &CSoundUtil::onTick);
        SSAudioPlayer::stop();
        notify({}, TYPE_END);
    }
}

void CSoundUtil::notify(const QString& text, Notice type, const QString& albumTitle) {
    // Copies, since a listener may register, leave or start another sound.
    const QString id = m_currentid;
    for (const auto& entry : std::vector(m_afunc))
        if (const auto alive = entry.owner.lock())
            entry.listener(text, type, id, albumTitle);
}

void CSoundUtil::updateMusicBars() const {
    for (const auto& update : shell::CBottomBar::amusicbarfunc)
        update(m_title, m_picture);
}

double CSoundUtil::position() const {
    return m_bplay ? m_stream->position() : m_musicChannelPosition;
}

// A stream's length covers only what has been loaded.
double CSoundUtil::estimatedLength() const {
    // With 90000 ms available at 50 percent loaded, the whole is taken as 180000 ms.
    return m_loadedPercent > 0 ? m_stream->length() * 100 / m_loadedPercent : 0;
}

void CSoundUtil::onTick(baselib::CTickEvent& tick) {
    m_sinceReport += tick.interval;
    if (m_sinceReport < ReportInterval)
        return;
    // The excess is dropped, not carried over: ticks of 16 ms report every 63rd tick, at 1008 ms.
    m_sinceReport = 0;
    notify(timeText(position()), TYPE_PLAYING);
}

void CSoundUtil::onLoadProgress() {
    // Without a known total there is no percentage to work out, and a zero would be divided by.
    if (m_stream->bytesTotal() <= 0)
        return;
    m_loadedPercent = baselib::toInt(std::round(100.0 * m_stream->bytesLoaded() / m_stream->bytesTotal()));
    if (m_loadedPercent == 100 && m_stream->length() > 0)
        m_totaltime = timeText(m_stream->length());
}

// Without its stream, the sound is tried afresh by the next play().
void CSoundUtil::onLoadError() {
    platform::trace("Sound " + m_currentid + " could not be loaded");
    deactivepause();
}

void CSoundUtil::onSoundEnd() {
    // Lets play() start from the beginning if no next sound can be started.
    m_musicChannelPosition = 0;
    setPlaying(false);
    notify({}, TYPE_END);
    donextsound();
}

} // namespace media
