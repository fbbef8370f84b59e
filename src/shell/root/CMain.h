#pragma once

// The root of the interface. It builds every screen once, holds the navigator and the floating audio player,
// and is how requests, native results and the tab bar act on the interface. Its scale is the view scale.

#include "platform/kit/Control.h"

namespace platform {
class Theme;
}

namespace toolkit {
class CScreenNavigatorEx;
}

namespace model {
struct CPGroupData;
struct CPreviewData;
} // namespace model

namespace media {
class SSAudioPlayer;
}

namespace shell {

struct ResidentPageDestination;

class CMain : public platform::Control {
public:
    CMain();
    ~CMain() override;

    // Null until start-up has made the root.
    static CMain* instance();

    // Builds and registers the screens, then shows the start screen.
    void initializeHandler();

    // Both are null until the screens are built.
    const std::shared_ptr<toolkit::CScreenNavigatorEx>& navigator() const { return m_navigator; }
    const std::shared_ptr<media::SSAudioPlayer>& audioplayer() const { return m_audioplayer; }

    // Shows a tab's screen: 0 course home, 1 community, 2 points, 3 personal centre.
    void onChange(int index);
    void modifyUserInfo();

    // The resident pages get their addresses once both the screens and the user record exist.
    void staticwebviewinit();
    void initsecondpage();

    // The community page: forget its user, give it its address, reload it.
    void CircleReset();
    void onCircleLoad();
    void refreshCircle();

    // Results of signing in, paying and sharing. `wx` tells WeChat from Weibo.
    void doaccountsuccess(bool wx);
    void doaccountfailed(bool wx);
    void payresult(const QString& code, const QString& text = {}, bool cancelled = false);
    void passsharesuccess(int code);

    // A toast about the network, if the user wants those.
    void toolstip(const QString& text);

    // An article's counters have changed; the active screen redraws them if it shows the article.
    void updatevalue(const std::shared_ptr<model::CPGroupData>& data);
    void updatevalue1(const std::shared_ptr<model::CPreviewData>& val);

    bool checkIntroduce() const;

    // Screens switch without a transition, so there is none to skip.
    void skiptransition(bool /*flag*/ = true) {}

    // Handlers of the screen table. These open the event's "url" and differ in where leaving the page leads.
    void onview(platform::Event& event);
    void onkcview(platform::Event& event);
    void onfnview(platform::Event& event);
    void onyeview(platform::Event& event);
    void onsettingview(platform::Event& event);
    void personalonview(platform::Event& event);
    void onyuerview(platform::Event& event);
    void onview1(const QString& url);
    void onview2(const QString& url);
    void onview3(const QString& url);

    void onpreback();
    void onpreactiveback();
    void onpreactivebackYBKC();
    void onHomeLand();
    void onYBKC();
    void onBRKC();
    void onSBKC();
    void onFNKC();
    void onvideoplay(platform::Event& event);

    // The daily sign-in page, for a user with a phone number.
    void onsign();

    void draw() override;

private:
    void showStartScreen();
    bool isActive(const char* screenId) const;
    void show(const char* screenId);
    void openPage(const QString& url, const QString& backRecord);
    void toast(const QString& text);
    ResidentPageDestination* residentPage(const char* screenId) const;
    void setResidentRoute(const char* screenId, const QString& route);

    std::shared_ptr<toolkit::CScreenNavigatorEx> m_navigator;
    std::shared_ptr<media::SSAudioPlayer> m_audioplayer;
    std::unique_ptr<platform::Theme> m_theme;
    bool m_binit = false;
};

} // namespace shell
