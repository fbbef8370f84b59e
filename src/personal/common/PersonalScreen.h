#pragma once

// The base of the personal centre's screens. Each builds its layout on every show and loses it, with every
// listener on it, on leaving.

#include "toolkit/screens/CMControl7.h"

namespace platform {
class TextInput;
}

namespace toolkit {
class MyButtonEx;
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace personal {

class CPhotoBase;

class PersonalScreen : public toolkit::CMControl7 {
protected:
    using Action = std::function<void()>;
    using ButtonPtr = std::shared_ptr<toolkit::MyButtonEx>;
    using ImagePtr = std::shared_ptr<toolkit::MyImageEx>;
    using LabelPtr = std::shared_ptr<toolkit::MyLabelEx>;
    using InputPtr = std::shared_ptr<platform::TextInput>;

    enum class StatusBar { Dark = 1, Light = 2 };

    void removedFromStageHandler() override;

    // A button's trigger, the end of a touch and its start. None acts while the screen is being dragged.
    void onTrigger(const platform::DisplayObjectPtr& button, Action action);
    void onTap(const platform::DisplayObjectPtr& control, Action action);
    void onPress(const platform::DisplayObjectPtr& control, Action action);

    // A row of a list, which acts by its arrow and by its label.
    void wireRow(const ButtonPtr& arrow, const LabelPtr& label, const Action& action);

    // The action that raises a navigation event.
    Action raising(const char* type);

    // Opens a signed server page, whose path ends in "uid=".
    void openPage(const QString& path);
    void openAddress(const QString& url) { bubble("webview", {{"url", url}}); }

    // Shows nothing once the screen has left, and leaving drops the follow-up.
    void toast(const QString& text, Action followUp = nullptr);

    // Opens the wait popup, which the reply to the request just sent closes.
    void awaitReply(std::function<void(bool succeeded)> onClosed = nullptr);

    // Asks where a photo should come from, and has the holder capture it.
    void offerPhotoMenu(const std::shared_ptr<CPhotoBase>& holder);

    // A line of input on the main layer, for the screen's life. The font size is in base units.
    InputPtr addInput(const QString& prompt, int maxChars, int fontSize = 23, quint32 promptColor = 0xDBDCDC);

    // In base units, below the system bar.
    static void place(const platform::DisplayObjectPtr& object, const QRectF& rectangle);

    // The backdrop of the system bar, at the bottom of `parent`.
    void addTopStrip(platform::Container& parent, quint32 color);

    static void setStatusBar(StatusBar style);

    static constexpr quint32 TextColor = 0x595757;
    static constexpr quint32 HintColor = 0xAAAAAA;
    static constexpr quint32 HeaderStripColor = 0x568EFF;

private:
    std::shared_ptr<platform::Quad> m_topStrip;
};

} // namespace personal
