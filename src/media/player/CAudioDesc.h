#pragma once

// The middle of the player: the sound's title over its cover and a record, or over its lyric page.

#include "platform/display/Container.h"

namespace toolkit {
class MyButtonEx;
class MyLabelEx;
} // namespace toolkit

namespace web {
class CWebViewCtrl;
class CWView;
} // namespace web

namespace media {

class CLDImage;

class CAudioDesc : public platform::Container {
public:
    // The height, in base units, that the player has left for the panel.
    explicit CAudioDesc(double height);

    // The signed address of a sound's lyric page.
    static QString lyricUrl(const QString& soundId);

    QString title() const;
    void setTitle(const QString& title);
    QString pic() const;
    void setPic(const QString& url);

    // The lyric look and the cover look.
    void ontop();
    void onbottom();

    // Another sound plays: in the lyric look, its page replaces the present one.
    void updatewebview(const QString& url);

    web::CWebViewCtrl& webviewctrl() const { return *m_lyrics; }
    web::CWView& webview() const;

private:
    void createSleeve(double middle);
    void setLyricLook(bool lyrics);

    std::shared_ptr<toolkit::MyButtonEx> m_topArrow;
    std::shared_ptr<toolkit::MyButtonEx> m_bottomArrow;
    std::shared_ptr<toolkit::MyLabelEx> m_title;
    platform::ContainerPtr m_sleeve;
    std::shared_ptr<CLDImage> m_cover;
    std::shared_ptr<web::CWebViewCtrl> m_lyrics;
};

} // namespace media
