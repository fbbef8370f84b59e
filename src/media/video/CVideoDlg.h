#pragma once

// The hand-off of video to the native player. Play buttons call playEpisode or playAddress, which take every
// step that they have in common; what is left to the caller is its own click statistic. An instance
// is a waiting page, with a title bar and a spinner, that slides in over the screen.

#include "dialogs/base/Popup.h"

namespace model {
class CVideoData;
}

namespace media {

class CVideoDlg : public dialogs::Popup<int> {
public:
    struct Episode {
        QString id;

        // The media address, under which a downloaded copy is kept.
        QString url;

        // The length of the opening, which the player skips when the user has asked for that.
        QString head;

        // Asked only when there is no downloaded copy, since it may renew a time-limited address.
        std::function<QString()> getplayurl;
    };

    CVideoDlg();

    // Pauses the audio, sends the play log and plays the downloaded copy, or else the stream. False when
    // nothing plays: the device has no web view, or the address is empty, which the user is told.
    static bool playEpisode(const Episode& episode);
    static bool playEpisode(model::CVideoData& video);

    // The same for a bare address, without a play log.
    static bool playAddress(const QString& url, std::function<void()> closeHandler = {});

    // Plays the JSON text of an array of {url, head, id}. The handler runs when the player has closed.
    static void showDLG(const QString& list, std::function<void()> closeHandler = {});

protected:
    void place() override;

private:
    static void doback1();
};

} // namespace media
