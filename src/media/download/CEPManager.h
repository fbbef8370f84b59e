#pragma once

// The download scheduler. Twice a second it gives its one endpoint the first waiting record, sounds before
// videos, and it books each finished file. A record whose download fails stays "downloading" without an
// endpoint, until resume() or the next launch lets it wait again.

#include "media/download/CEndPointDownload.h"
#include "model/base/Forward.h"

namespace baselib {
class CTickEvent;
}

namespace media {

class CEPManager : public platform::Object {
public:
    CEPManager();
    ~CEPManager() override;

    // Pauses all downloads: nothing starts or completes, although a running transfer goes on.
    void stop();
    void resume();

    // After stop(), or while a record that was saved as paused waits for resume().
    bool isPaused() const;

    // Frees the endpoint when its record has been deleted.
    void updatedownloadstate();

    // Gives up the running download and lets its record wait again; the partial file stays.
    void projectexit();

private:
    void onTick(baselib::CTickEvent& tick);
    void startNext();
    void onComplete();
    void unlink();
    model::DownloadPtr linkedRecord() const;

    CEndPointDownload m_endpoint;
    qint64 m_sinceLastPass = 0;
    bool m_stopped = false;
};

} // namespace media
