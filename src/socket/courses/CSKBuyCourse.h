#pragma once

// Loads the items of one paid course, with the flags that lock those which the user may not play.

#include "socket/frame/Request.h"

namespace model {
class CGSoundData;
class CGVideoData;
} // namespace model

namespace sockets {

class CSKBuyCourse : public Request {
public:
    // A course may have videos, sounds or both. The videos are handed over first.
    struct Receivers {
        std::function<void(const std::shared_ptr<model::CGVideoData>&)> onVideos{};
        std::function<void(const std::shared_ptr<model::CGSoundData>&)> onSounds{};
    };

    void send(const QString& productId, Receivers receivers);
};

} // namespace sockets
