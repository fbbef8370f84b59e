#pragma once

// The hub between the screens and the native services: a few shared values, and the function slots that
// start-up fills. Screens call the slots, never a service: CExchageInfo::instance().alert(title, text,
// "确定").

#include "baselib/core/CSingleton.h"
#include "shell/hubs/Slot.h"

#include <QImage>
#include <QJsonObject>
#include <QString>

#include <memory>

namespace platform {
class AssetStore;
}

namespace shell {

class CExchageInfo : public baselib::CSingleton {
public:
    // Gets the index of the pressed button: 0 for the first, 1 for the second.
    using AlertCallback = std::function<void(int)>;

    struct AlertSlot
        : Slot<void(const QString&, const QString&, const QString&, AlertCallback, const QString&)> {
        using Slot::operator=;
        void operator()(const QString& title, const QString& text, const QString& first,
                        AlertCallback callback = nullptr, const QString& second = {}) const {
            Slot::operator()(title, text, first, std::move(callback), second);
        }
    };

    static CExchageInfo& instance();

    // Publishes the store and the layout builder, fits the design to the stage and has the screens built.
    void setAssets(std::shared_ptr<platform::AssetStore> store, int scaleFactor);
    bool hasAssets() const { return m_assets != nullptr; }

    // The device id as a length-prefixed text. Loading fails, and changes nothing, when the bytes hold none.
    QByteArray save() const;
    bool load(const QByteArray& bytes);

    // The device id, and the push service's token.
    QString guid;
    QString tokenid;

    // The date last picked: year, month and day joined by "-".
    QString dataString;

    // The splash picture, which the start screen goes on showing.
    QImage advimage;

    // The device is on mobile data.
    bool b3gflag = false;

    // The server does not know this device yet.
    bool bFirst = false;
    bool bModifyInfo = false;
    bool bBirthdayConfirm = false;

    // The second asset batch has loaded.
    bool bAssertFinished = false;
    bool PC = false;

    AlertSlot alert;

    // Asks before it exits. With true, confirming also forgets the device id.
    Slot<void(bool deleteDeviceId)> appexit;

    // A result of these two closes the wait popup CQApp::wait, which the caller opens afterwards.
    Slot<bool()> loginwithWX;
    Slot<void()> loginwithweibo;

    Slot<void(const QString& prepayId, const QString& nonce, const QString& sign, quint32 timestamp)>
        weixinpay;
    Slot<void(const QString& order)> zfbpay;
    Slot<void(const QJsonObject& share)> sharecontentwithWX;

    // JSON text of an array of {url, head, id}.
    Slot<void(const QString& videos)> videofunc;
    Slot<void()> videohidefunc;

    // Filled by the video hand-off; called when the player is done.
    Slot<void()> videoQuitfunc;

    // The callback, which may be null, finds the date in dataString.
    Slot<void(std::function<void()> onPicked)> dataPickfunc;
    Slot<void()> rmdataPickfunc;

    // Starts the native services, once the user has agreed.
    Slot<void()> firstInitComplete;

    // Takes the splash away.
    Slot<void()> clearChildren;

    // These have no effect on this platform.
    Slot<void(int style)> setStatusBarStyle;
    Slot<void(bool visible)> statusBarvisible;
    Slot<void(const QString& text)> output;
    Slot<bool()> clearChainKey;

    // Nothing fills these.
    Slot<void()> rateAPP;
    Slot<void()> showrateAPP;
    Slot<void(const QJsonObject& share)> sharecontentwithQQ;
    Slot<void()> loginwithQQ;
    Slot<void()> stopbackground;
    Slot<bool(const QString& scheme)> isinstallApp;

private:
    friend class baselib::CSingleton;

    CExchageInfo();

    std::shared_ptr<platform::AssetStore> m_assets;
};

} // namespace shell
