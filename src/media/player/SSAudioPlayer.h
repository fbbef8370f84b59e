#pragma once

// The full-screen audio player. It is no screen of the navigator: it lies above all of them for the whole run
// and slides in from the left when it is made visible. It follows the audio engine, also while out of view.

#include "media/audio/CSoundUtil.h"
#include "platform/clock/Timer.h"
#include "platform/display/Container.h"

namespace toolkit {
class MyLabelEx;
} // namespace toolkit

namespace media {

class CApButton;
class CAudioDesc;
class CAudioPlay;

class SSAudioPlayer : public platform::Container {
public:
    SSAudioPlayer();
    ~SSAudioPlayer() override;

    // Null until the root has made the player.
    static SSAudioPlayer* instance();

    // Makes the album the play list, in the engine's present mode, plays that sound and shows the player.
    static void startAlbum(std::shared_ptr<model::CGSoundData> album, const QString& id);

    // The playing and the paused look of the transport button.
    static void play();
    static void stop();

    // Slides in or out. The display flag stays on after a slide-out.
    void setVisible(bool visible) override;

    // Called once, when the player has slid out.
    std::function<void()> removecallback;

private:
    void createTitleBar();
    void update(const QString& text, CSoundUtil::Notice type, const QString& id, const QString& albumTitle);
    void showSound(const QString& albumTitle);
    void showProgress(const QString& position);
    void onBack();
    void onMenu();
    void onMenuClosed(int result);
    void openShareSheet();

    std::shared_ptr<toolkit::MyLabelEx> m_title;
    std::shared_ptr<CApButton> m_menuButton;
    std::shared_ptr<CAudioDesc> m_description;
    std::shared_ptr<CAudioPlay> m_transport;
    platform::Timer m_menuDelay{this};
};

} // namespace media
