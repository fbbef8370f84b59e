#pragma once

// The bar in which a comment is written. It raises "sendMessage" with the text as "content", and with an
// empty one when a touch lands anywhere else.

#include "legacy/webbars/SlidingBar.h"

namespace platform {
class TextInput;
}

namespace legacy {

class CCommentEditCtrl : public SlidingBar {
public:
    static constexpr const char* DefaultPrompt = "请输入评论内容";

    CCommentEditCtrl();

    void setprompt(const QString& prompt);
    void doHide() override;
    platform::DisplayObject* hitTest(const QPointF& point) override;

private:
    void send(const QString& content);

    std::shared_ptr<platform::TextInput> m_input;
};

} // namespace legacy
