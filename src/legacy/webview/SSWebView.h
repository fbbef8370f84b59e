#pragma once

// The older web page screen: one server page under a title row, with the bars for comments and goods, the
// share sheet and the payment sheet. It is left by "back" or by its back target, and its owner also raises
// "homeland", "personalinfo" and "babyinfo" on it. Show it before giving it a page.

#include "legacy/common/Parts.h"
#include "toolkit/screens/CMControl7.h"

#include <QJsonObject>

namespace legacy {

class CCommentCtrl;
class CCommentEditCtrl;
class CDeleteCtrl;
class CDropMenu;
class CStoreCtrl;
class CWebView;

class SSWebView : public toolkit::CMControl7 {
public:
    // Raised on the screen, it acts as the back button.
    static constexpr const char* PageBack = "back1";

    SSWebView();
    ~SSWebView() override;

    // `back` wins over the back target that the address would give.
    void setUrl(QString url, const QString& back = {}, bool btnvisible = true);
    void showHistory();
    void hide();

    // A "title=" in the address wins over `title`, and both over the table.
    void titleMatch(const QString& url, QString title = {}, bool finished = false);

    void setbackbtn(bool visible) { m_btnback->setVisible(visible); }
    void websizechange();
    void showloading() { m_loading->setVisible(true); }
    void hideloading() { m_loading->setVisible(false); }

    // Takes the page's link, or with `share` what it offers to share, and shows the share button.
    void checkmenu(bool share, const QString& link, const QString& sharecontent, const QString& shareurl = {},
                   const QString& sharetitle = {}, const QString& id = {}, const QString& cloumid = {});
    void backupdatemenu() { m_btnmore->setVisible(false); }
    void sendsharesuccess();

    // True is the unmarked look.
    void setFav(bool state);
    void docomMode(bool like);
    void oncommitedit();
    void feedback(const QString& name);
    void dodelete(const QString& id);

    void paymethod(const QJsonObject& order);
    void dovideoplay(const QString& url);
    void enablerecorde(const QString& url);

    CWebView& getwebview() const { return *webview; }
    const std::shared_ptr<shell::CBottomBar>& getbottombar() const { return bottombar(); }
    const std::shared_ptr<CStoreCtrl>& getstorebar() const { return m_storebar; }
    const std::shared_ptr<CCommentCtrl>& getcommentbar() const { return m_commentbar; }

protected:
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

private:
    void buildTitleRow();
    void buildBars();
    void showShareButton(const QString& picture);
    void onBack();
    void onShare();
    void onSendMessage(platform::Event& event);
    void onRecordTouch(platform::TouchEvent& event);

    // Puts a snapshot in the page's place, then runs `next`; uncoverPage brings the page back.
    void coverPage(int delay, std::function<void()> next);
    void uncoverPage();

    const std::unique_ptr<CWebView> webview;
    ImagePtr m_titlePicture;
    LabelPtr m_title;
    ButtonPtr m_btnback;
    ButtonPtr m_btnmore;
    ButtonPtr m_btncart;
    LabelPtr m_recorde;
    QString m_recordeurl;
    std::shared_ptr<CDropMenu> m_menu;
    ImagePtr m_imgwebview;
    std::shared_ptr<CStoreCtrl> m_storebar;
    std::shared_ptr<CCommentCtrl> m_commentbar;
    std::shared_ptr<CCommentEditCtrl> m_comeditbar;
    std::shared_ptr<CDeleteCtrl> m_delbar;
    platform::ContainerPtr m_loading;
    QString m_back;
    bool m_covered = false;
};

} // namespace legacy
