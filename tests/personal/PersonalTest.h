#pragma once

// What the tests of the personal screens share, on top of either application fixture.

#include "model/user/CUserInfo.h"
#include "platform/kit/NativeTextField.h"
#include "platform/kit/TextInput.h"
#include "shell/RecordingScreen.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/root/CMain.h"
#include "support/AppTest.h"
#include "toolkit/screens/CScreenNavigatorEx.h"

namespace support {

template <class Host>
class PersonalFixture : public Host {
protected:
    using Host::Host;

    static constexpr int ToastTime = 3200;

    static model::CUserInfo& user() { return *shell::CGlobalData::g_userinfo; }

    static QImage picture(int width, int height, QRgb color) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }

    // Puts a recorder in the place of a screen that belongs to another area.
    static std::shared_ptr<RecordingScreen> record(const QString& id) {
        const auto recorder = std::make_shared<RecordingScreen>();
        shell::CMain::instance()->navigator()->addScreen(id, recorder);
        return recorder;
    }

    // Lets dialogs open or close, and replies and pictures arrive.
    void rest() {
        for (int round = 0; round < 2; ++round) {
            this->advance(300);
            this->settle();
        }
        this->frame();
    }

    void choose(const QString& caption) {
        this->tapText(caption);
        rest();
    }

    void use(const QString& name) {
        this->tapNamed(name);
        rest();
    }

    // Replaces the text of an input of the display tree; they count from the top.
    platform::TextInput& fill(size_t index, const QString& text) {
        auto inputs = this->template findAll<platform::TextInput>();
        std::sort(inputs.begin(), inputs.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        platform::TextInput& input = *inputs.at(index);
        input.setText({});
        this->tap(&input);
        this->type(text);
        input.clearFocus();
        this->frame();
        return input;
    }

    // The same for a native field; they count in reading order.
    void fillNative(size_t index, const QString& text) {
        auto fields = platform::NativeTextField::shown();
        std::sort(fields.begin(), fields.end(), [](auto* a, auto* b) {
            return std::pair(a->viewPort().y(), a->viewPort().x()) <
                   std::pair(b->viewPort().y(), b->viewPort().x());
        });
        platform::NativeTextField& field = *fields.at(index);
        field.setText({});
        field.assignFocus();
        this->frame();
        this->type(text);
        field.clearFocus();
        this->frame();
    }

    void pickFromAlbum(const QString& control, const QImage& image) {
        this->services().gallery.next = {platform::PickedPicture::Outcome::Picked, image};
        use(control);
        choose("从相册中选择");
    }

    QColor colorAt(const QPointF& point) {
        return this->stage().drawToBitmap(1, QRectF(point, QSizeF(1, 1))).pixelColor(0, 0);
    }
};

using PersonalTest = PersonalFixture<AppTest>;

} // namespace support
