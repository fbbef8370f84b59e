#pragma once

// Application-wide state: the asset store, the layout builder, the open wait popup, and the flags and values
// that screens hand to each other.

#include <QString>

#include <memory>

namespace platform {
class AssetStore;
class Stage;
class Texture;
} // namespace platform

namespace toolkit {
class UIBuilder;
}

namespace dialogs {
class CInfomation;
}

namespace shell {

struct CQApp {
    CQApp() = delete;

    // Both are null until the first asset batch has loaded.
    static inline std::shared_ptr<platform::AssetStore> THEME;
    static inline std::shared_ptr<toolkit::UIBuilder> uiBuilder;

    // A texture of THEME; null when there is no such texture, or no store yet.
    static std::shared_ptr<platform::Texture> texture(const QString& name);

    // The wait popup that was opened last; whoever ends the work closes it.
    static inline std::shared_ptr<dialogs::CInfomation> wait;

    // The article or item of the current web page, and whether it is a favourite.
    static inline QString id;
    static inline bool isfav = false;

    // The column and the type that click statistics name.
    static inline QString first_Label;
    static inline QString second_typeid;

    // The item that is being shared; "-1" stands for a web page.
    static inline QString id206 = QStringLiteral("-1");

    // Settings: skip a video's intro; announce network changes and the use of mobile data.
    static inline bool bskipflag = false;
    static inline bool bnetworkflag = false;

    // The mobile-data toast is still due when audio next plays.
    static inline bool bmessageplay = true;

    // Hides the WeChat and Weibo buttons.
    static inline bool bdebugflag = false;

    // Ways back from web pages: the older web view's back event, and the page before a "redirect:" jump.
    static inline QString webviewback;
    static inline QString backwebviewUrl;
    static inline bool bjxflag = false;
    static inline bool isYEHT = false;

    // The application runs as an Android phone without a notch.
    static bool getIOS() { return false; }
    static bool is_PhoneX(const platform::Stage*) { return bPhoneX(); }
    static bool bPhoneX() { return false; }
};

} // namespace shell
