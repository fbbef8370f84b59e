#pragma once

// The entry object's side of the native services: the functions behind the slots of CExchageInfo, and the
// way back of every result.

#include "platform/core/EventDispatcher.h"

class QJsonObject;

namespace shell {

class NativeCalls : public platform::Object {
public:
    void fillSlots();

    // Registers for push and listens for results. Nothing is heard before the user has agreed.
    void start();

    // The video player covers the application.
    bool bvideo() const { return m_bvideo; }

private:
    void startdatapick(std::function<void()> callback);
    void removedatapick();

    void showVideoplay(const QString& videos);
    void hideVideoPlay();
    void onVideoComplete();

    void loginwith_wx_third();
    void dopay(const QString& prepayId, const QString& nonce, const QString& sign, quint32 timestamp);
    void sharecontent(const QJsonObject& message);
    void onWeChatStatus(platform::Event& status);

    void loginwith_weibo();
    void onWeiboStatus(platform::Event& status);

    void zfbpay(const QString& order);
    void onAlipayResult(platform::Event& status);

    void startPush();

    bool m_bvideo = false;
};

} // namespace shell
