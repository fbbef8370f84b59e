#pragma once

// Slides the pages of a navigator: to the left for a new page, and to the right for a return to one that was
// visited on the way.

#include "platform/display/DisplayObject.h"

#include <QStringList>

namespace platform {
class Navigator;
}

namespace coursepages {

class CTransitionCtrl : public platform::Object {
public:
    // It must not outlive the navigator.
    explicit CTransitionCtrl(platform::Navigator& navigator);

    // In seconds.
    double duration = 0.25;
    double delay = 0;
    QString ease = "linear";
    // The next switch happens at once.
    bool skipNextTransition = false;

private:
    void onTransition(const platform::DisplayObjectPtr& from, const platform::DisplayObjectPtr& to,
                      std::function<void()> done);
    bool recordStep(const platform::DisplayObject& from, const platform::DisplayObject& to);

    platform::Navigator& m_navigator;
    QStringList m_visited;
};

} // namespace coursepages
