#pragma once

// Shows and hides the native video player, and keeps an opaque backdrop over the application while it is up.

#include <QString>

#include <memory>

namespace platform {
class Quad;
}

namespace media {

class CWebViewVideo {
public:
    static CWebViewVideo& instance();

    void play(const QString& list);
    bool closeVideo();

private:
    CWebViewVideo() = default;

    // The root owns it.
    std::weak_ptr<platform::Quad> m_backdrop;
};

} // namespace media
