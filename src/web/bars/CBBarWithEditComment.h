#pragma once

// The comment editor: a native text field and a publish button. It raises Send, without bubbling, with the
// text as "content". An empty text is a cancel, and so is a touch elsewhere on the screen.

#include "platform/kit/NativeTextField.h"
#include "web/bars/SlidingBar.h"

namespace platform {
class TouchEvent;
}

namespace web {

class CBBarWithEditComment : public SlidingBar {
public:
    static constexpr const char* Send = "sendMessage";
    static constexpr const char* Placeholder = "请输入评论内容";

    CBBarWithEditComment();

    void doshow() override;
    void dohide() override;

    // What the empty field says from the next show on.
    void setprompt(const QString& prompt) { m_prompt = prompt; }

private:
    void attachField();
    void showPrompt();
    void onFocusIn();
    void onFocusOut();
    void onPublish();
    void onStageTouch(platform::TouchEvent& event);
    void send(const QString& content);
    void stopWatchingTouches();

    platform::DisplayObjectPtr m_box;
    platform::NativeTextField m_field;
    QString m_prompt = Placeholder;
};

} // namespace web
