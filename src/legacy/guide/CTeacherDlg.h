#pragma once

// The guided overlay. In three steps it darkens all of the screen but one band. A touch raises "next" with
// the step's "index" and hides the step; the host then scrolls its content and calls doNext(). The host also
// calls it for the first step: until then the index is -1.

#include "dialogs/base/Popup.h"

#include <variant>

namespace platform {
class TouchEvent;
}

namespace legacy {

class CTeacherDlg : public dialogs::Popup<std::monostate> {
public:
    static constexpr const char* Next = "next";

    CTeacherDlg();

    static std::shared_ptr<CTeacherDlg> showDLG(std::function<void()> closeHandler = nullptr);
    static std::shared_ptr<CTeacherDlg> showWait(std::function<void()> closeHandler = nullptr,
                                                 bool modal = true);

    bool doModal(bool modal = true, std::function<void()> closeHandler = nullptr);
    bool closeDialog() { return Popup::closeDialog({}); }

    // After the last step it closes the overlay.
    void doNext();

    void dispose() override;

private:
    struct Step {
        platform::ContainerPtr shade;

        // On the stage's overlay.
        platform::DisplayObjectPtr hint;
    };

    void place() override {}
    void build();
    void removeSteps();
    void setStepVisible(bool visible);
    void onTouch(platform::TouchEvent& event);

    std::vector<Step> m_steps;
    int m_index = -1;
};

} // namespace legacy
