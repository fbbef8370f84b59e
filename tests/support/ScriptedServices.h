#pragma once

// Native services that record what they are asked and answer as the test tells them. Answers arrive on a
// later turn, so run a frame after giving one.

#include "platform/services/NativeServices.h"

#include <QJsonObject>

#include <deque>

namespace support {

struct ScriptedAlert : platform::AlertService {
    struct Shown {
        QString title;
        QString text;
        QStringList buttons;
        std::function<void(int)> onAnswer;
    };

    void show(const QString& title, const QString& text, const QStringList& buttons,
              std::function<void(int)> onAnswer) override;

    // Presses a button of the oldest open alert.
    void answer(const QString& button);

    std::deque<Shown> open;
};

struct ScriptedDatePicker : platform::DatePicker {
    void open(std::function<void(const QString&)> callback) override { onPicked = std::move(callback); }
    void close() override { onPicked = nullptr; }
    bool isOpen() const { return onPicked != nullptr; }
    void pick(const QString& date);

    std::function<void(const QString&)> onPicked;
};

struct ScriptedClipboard : platform::Clipboard {
    void setText(const QString& value) override { text = value; }

    QString text;
};

// Every pick gives `next`.
struct ScriptedPictureSource : platform::PictureSource {
    bool isSupported() const override { return supported; }
    void pick(std::function<void(const platform::PickedPicture&)> onResult) override;

    bool supported = true;
    platform::PickedPicture next{platform::PickedPicture::Outcome::Cancelled, {}};
    int picks = 0;
};

struct ScriptedAlbum : platform::PhotoAlbum {
    void save(const QImage& picture, std::function<void(bool)> onResult) override;

    bool failing = false;
    std::vector<QImage> saved;
};

struct ScriptedVideoPlayer : platform::VideoPlayer {
    void clearQueue() override { queue.clear(); }
    void enqueue(const QString& item) override;
    void show() override { shown = true; }
    void hide() override { shown = false; }

    // The user closes the player.
    void finish();

    std::vector<QJsonObject> queue;
    bool shown = false;
};

// Answer with report().
struct ScriptedExternalService : platform::ExternalService {
    struct Call {
        QString function;
        QStringList arguments;
    };

    bool isAvailable() const override { return available; }
    void call(const QString& function, const QStringList& arguments) override;

    bool available = true;
    std::vector<Call> calls;
};

// A phone opens pages and dials; which other applications it has is the test's to say.
struct ScriptedLauncher : platform::Launcher {
    bool canOpen(const QString& url) const override;

    QStringList installed{"http://", "https://", "tel:", "weixin://", "alipayqr://"};
    QStringList opened;

protected:
    void handOver(const QString& url, const QString&) override { opened << url; }
};

struct ScriptedNetwork : platform::NetworkInfo {
    std::vector<platform::NetworkInterface> interfaces() const override { return present; }

    // Makes this the one active interface and announces the change.
    void switchTo(const QString& name);

    std::vector<platform::NetworkInterface> present{{"wifi", true}};
};

struct ScriptedServices {
    // Puts these in place of the runtime's own; they must outlive their use there.
    void install(platform::NativeServices& services);

    ScriptedAlert alert;
    ScriptedDatePicker datePicker;
    ScriptedClipboard clipboard;
    ScriptedPictureSource gallery;
    ScriptedPictureSource camera;
    ScriptedAlbum album;
    ScriptedVideoPlayer video;
    ScriptedExternalService weChat;
    ScriptedExternalService weibo;
    ScriptedExternalService alipay;
    ScriptedExternalService push;
    ScriptedLauncher launcher;
    ScriptedNetwork network;
};

} // namespace support
