#pragma once

// The owner of the older web page screen's native view. It loads addresses, fits the view between the bars
// that the server's rules give a page, and carries out the page's commands. The view lies above everything
// else, so whatever must cover the page first has it photographed and hidden.

#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <QImage>
#include <QJsonArray>

namespace web {
class PageBridge;
class PageBridgeEvent;
class PageCommand;
} // namespace web

namespace legacy {

class SSWebView;

class CWebView : public platform::Object {
public:
    // The native view that shows at present, whoever owns it.
    static web::PageBridge*& g_webview;

    explicit CWebView(SSWebView& screen) : parent(screen) {}
    ~CWebView() override;

    // Makes the view, beyond the right edge, unless there is one. Null while it is closed.
    void init();
    const std::shared_ptr<web::PageBridge>& getcurrent() const { return current; }

    // Opens the first page, to which going back returns; the second leaves that as it is, and needs a view.
    void setUrl(const QString& url);
    void setUrlwithexitedweb(const QString& url);

    void showHistory();
    void hide();

    // Stops listening to the view and gives it the blank page.
    void cleanwebview();

    // False when there is nowhere to go, and the screen must leave.
    bool doback();

    // The callback gets a snapshot on a later frame.
    void doBitmap(int delay, std::function<void(const QImage&)> callback);

    // Take the view away, and bring it back.
    void doBitampShow();
    void cleanBitmap();

    // Shortens the page so that it leaves this much of the bottom free, until it is next laid out.
    void keepAbove(double barHeight);

    // Switch the marks of the item CQApp::id.
    void dofav();
    void dolike();

    // Functions of the page; without a view they do nothing.
    void sendMessage(const QString& text);
    void cancelMessage() { callPage("cancelReply"); }
    void submitdelete(const QString& id) { callPage("submitDel", {id}); }
    void submitcancel() { callPage("submitCancelDel"); }
    void addshopcar() { callPage("add2cart"); }
    void dobuy() { callPage("add2buy"); }
    void sharesucess() { callPage("show_ship_info_form"); }
    void sendpayresult(const QString& value) { callPage("showPayStatus", {value}); }

    // One command of the page. A malformed one is ignored.
    void fnCalledFromJS(const QString& received);

private:
    void callPage(const QString& function, const QJsonArray& arguments = {});
    bool load(const QString& url);
    void reopenFirstPage();
    void checkbar(const QString& url);
    void checkhidebar(const QString& url);
    void onFinish(web::PageBridgeEvent& event);
    void onLoad(web::PageBridgeEvent& event);
    void onSnapshot();
    void onMarked(const QString& state, const QString&, const QString&, const QString&);

    void takeMark(const web::PageCommand& command);
    void takeShareData(const QString& received);
    void redirect(const QStringList& fields);
    void goBack();
    void showAppBar();
    void leaveFor(const char* event);

    SSWebView& parent;
    std::shared_ptr<web::PageBridge> current;
    QString backurl;

    // The page itself has asked to go back, so its history no longer counts.
    bool m_pageAskedBack = false;
    bool bpagefinish = false;
    std::function<void(const QImage&)> m_callback;
};

} // namespace legacy
