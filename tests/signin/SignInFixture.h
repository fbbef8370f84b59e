#pragma once

// Filling in the sign-in forms as a person would, on any stage.

#include "platform/kit/TextInput.h"
#include "shell/RecordingScreen.h"
#include "support/SmallStageTest.h"
#include "toolkit/controls/MyButtonEx.h"

namespace support {

template <class Host>
class SignInFixture : public Host {
protected:
    static constexpr const char* NewPhone = "14700001111";
    static constexpr const char* CodeRefused = "验证失败:验证码错误！";

    // From showing a screen until its native fields are there, and until a toast has gone and its screen
    // left.
    static constexpr int FieldDelay = 550;
    static constexpr int ToastTime = 3200;

    using Host::Host;

    // Empty screens in place of those to which the forms lead.
    void blankDestinations() {
        for (const char* id : {"duzedokecheng", "homeland", "personal", "personalinfo", "settings"})
            SmallTable::row<RecordingScreen>(id, {});
    }

    void open(const QString& screenId) {
        this->show(screenId);
        this->advance(FieldDelay);
    }

    // Taps, and waits for the replies and for the next screen's fields.
    void push(const QString& button) {
        this->tapNamed(button);
        this->settle();
        this->advance(150);
        this->settle();
        this->advance(FieldDelay);
    }

    // The native fields that show, from the top.
    static std::vector<platform::NativeTextField*> fields() {
        auto shown = platform::NativeTextField::shown();
        std::sort(shown.begin(), shown.end(),
                  [](auto* one, auto* other) { return one->viewPort().y() < other->viewPort().y(); });
        return shown;
    }

    void fillField(std::size_t index, const QString& text) {
        fields().at(index)->clearFocus();
        this->frame();
        this->tap(fields().at(index)->viewPort().center());
        this->type(text);
    }

    platform::TextInput& input(std::size_t index) {
        auto inputs = this->template findAll<platform::TextInput>();
        std::sort(inputs.begin(), inputs.end(), [](auto* one, auto* other) { return one->y() < other->y(); });
        return *inputs.at(index);
    }

    void fillInput(std::size_t index, const QString& text) {
        input(index).setText({});
        this->tap(&input(index));
        this->type(text);
        input(index).clearFocus();
    }

    toolkit::MyButtonEx& button(const QString& name) {
        auto* found = dynamic_cast<toolkit::MyButtonEx*>(this->findNamed(name));
        if (!found)
            throw std::runtime_error("No button " + name.toStdString());
        return *found;
    }

    // Asks for a code and types the one that the server sent.
    void verify(const QString& phone) {
        fillField(0, phone);
        push("_btncheck");
        fillField(1, this->server().smsCode(phone));
    }

    void grantWeChat() {
        this->services().weChat.report("denglu_ok", R"({"code":"grant"})");
        this->frame();
        this->settle();
        this->advance(600);
        this->settle();
    }
};

using SignInTest = SignInFixture<AppTest>;

} // namespace support
