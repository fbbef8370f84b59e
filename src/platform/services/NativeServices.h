#pragma once

// What a phone would offer, as interfaces. The runtime fills in the desktop forms, and tests put scripted
// ones in their place. Every result comes on a later turn, and nothing runs a nested event loop.

#include "platform/core/EventDispatcher.h"

#include <QImage>
#include <QStringList>

namespace platform {

class AlertService {
public:
    virtual ~AlertService() = default;

    // One or two buttons; the callback gets the index of the pressed one. Alerts show one after another.
    virtual void show(const QString& title, const QString& text, const QStringList& buttons,
                      std::function<void(int)> onAnswer) = 0;
};

class DatePicker {
public:
    virtual ~DatePicker() = default;

    // The date is year, month and day joined by "-". A cancelled picker reports nothing, and opening it
    // again replaces the callback.
    virtual void open(std::function<void(const QString& date)> onPicked) = 0;
    virtual void close() = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
};

struct PickedPicture {
    enum class Outcome { Picked, Cancelled, Failed };

    Outcome outcome = Outcome::Failed;

    // Null when what was picked is no picture.
    QImage image;
};

// The gallery or the camera. One that is not supported reports Failed.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual bool isSupported() const = 0;
    virtual void pick(std::function<void(const PickedPicture&)> onResult) = 0;
};

class PhotoAlbum {
public:
    virtual ~PhotoAlbum() = default;
    virtual void save(const QImage& picture, std::function<void(bool saved)> onResult) = 0;
};

// Covers the window and plays its queue in order. Each show() raises Event::Complete exactly once: when the
// queue has ended or the user closes the player. It stays up until hide(), which raises nothing.
class VideoPlayer : public EventDispatcher {
public:
    virtual void clearQueue() = 0;

    // JSON text with "url" (an address or a path), "head" (seconds of intro to skip, or "") and "id".
    virtual void enqueue(const QString& item) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

// Another maker's service, reached through named calls. It answers with Status events, whose data has the
// fields "code" and "level".
//
//   WeChat  "sharecontent" (JSON with "action"): "denglu_ok" {"code"}, "pay_ok", "share_ok", or another code
//   Weibo   "authorize" (application key): "success" {"uid", "token", "refresh_token"} or "failure"
//   Alipay  "pay" (order text, return scheme): "result", with "resultStatus=9000," when paid
//   Push    "RegisterPushFunction" and others: "TOKEN_SUCCESS", "TOKEN_FAIL", "CLICKED_RESULT", "SHOW_RESULT"
//
// A service that is not available ignores calls and reports nothing.
class ExternalService : public EventDispatcher {
public:
    static constexpr const char* Status = "status";

    virtual bool isAvailable() const = 0;
    virtual void call(const QString& function, const QStringList& arguments = {}) = 0;

    // Raises Status on a later turn.
    void report(const QString& code, const QString& level = {});
};

class Launcher {
public:
    virtual ~Launcher() = default;

    // Whether an application for a scheme such as "weixin://" is installed.
    virtual bool canOpen(const QString& url) const = 0;

    // Hands an address to the system, unless canOpen() refuses it, which is only traced. The caller still
    // decides which of the addresses that could be opened may leave the application. `prepared` says what
    // the application has done for the one that opens, such as copying an id to paste there; only a stand-in
    // for that application shows it.
    void open(const QString& url, const QString& prepared = {});

protected:
    // Only what canOpen() accepts comes here.
    virtual void handOver(const QString& url, const QString& prepared) = 0;
};

struct NetworkInterface {
    // "wifi" for any fixed network, "MOBILE_MMS" for mobile data.
    QString name;
    bool active = false;
};

// A change is announced by Runtime::NetworkChange.
class NetworkInfo {
public:
    virtual ~NetworkInfo() = default;
    virtual std::vector<NetworkInterface> interfaces() const = 0;
};

struct NativeServices {
    // Those of the current runtime.
    static NativeServices& current();

    std::shared_ptr<AlertService> alert;
    std::shared_ptr<DatePicker> datePicker;
    std::shared_ptr<Clipboard> clipboard;
    std::shared_ptr<PictureSource> gallery;
    std::shared_ptr<PictureSource> camera;
    std::shared_ptr<PhotoAlbum> album;
    std::shared_ptr<VideoPlayer> video;
    std::shared_ptr<ExternalService> weChat;
    std::shared_ptr<ExternalService> weibo;
    std::shared_ptr<ExternalService> alipay;
    std::shared_ptr<ExternalService> push;
    std::shared_ptr<Launcher> launcher;
    std::shared_ptr<NetworkInfo> network;
};

} // namespace platform
