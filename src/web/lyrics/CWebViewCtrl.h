#pragma once

// The place of the lyric page in the audio player's panel. It shows a still picture of the page while the
// player's menu is open.

#include "platform/display/Container.h"
#include "web/lyrics/CWView.h"

namespace toolkit {
class MyImageEx;
}

namespace web {

class CWebViewCtrl : public platform::Container {
public:
    CWebViewCtrl();

    CWView& getwebview() { return webview; }

    void setUrl(const QString& url);
    void hide();

    // Swap the page for its picture, and back.
    void showmenu();
    void clearmenu();

    // One step back inside the page, if there is one.
    void showHistory();

private:
    void showPicture(const QImage& picture);
    void dropPicture();

    std::shared_ptr<toolkit::MyImageEx> m_imgwebview;
    CWView webview{*this};
};

} // namespace web
