#include "platform/web/WebView.h"

#include "platform/clock/Clock.h"
#include "platform/runtime/Window.h"
#include "platform/services/NativeServices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QUuid>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace platform {
namespace {

constexpr double PhoneWidth = 375;

std::vector<WebView*>& attachedViews() {
    static auto& views = *new std::vector<WebView*>;
    return views;
}

std::vector<WebView*>& liveViews() {
    static auto& views = *new std::vector<WebView*>;
    return views;
}

// The engine has no signal for a commit. So each new document writes its address to the console, from a
// script world of its own and behind a mark that no page can know.
const QString& commitMark() {
    static const QString mark = QUuid::createUuid().toString();
    return mark;
}

QWebEngineScript commitReporter() {
    QWebEngineScript script;
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setSourceCode("console.log('" + commitMark() + "' + location.href)");
    return script;
}

// It keeps nothing on disk. The application object owns it, so it outlives every page.
QWebEngineProfile* profile() {
    static QPointer<QWebEngineProfile> instance;
    if (instance)
        return instance;
    instance = new QWebEngineProfile(QCoreApplication::instance());
    instance->setHttpUserAgent(instance->httpUserAgent().replace("X11; Linux x86_64", "Linux; Android 10") +
                               " Mobile");

    // Page messages travel as navigations to schemes that the engine does not know.
    QWebEngineSettings* settings = instance->settings();
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    instance->scripts()->insert(commitReporter());
    return instance;
}

bool canShow(const QUrl& url) {
    return QStringList{"http", "https", "file", "about", "data", "blob"}.contains(url.scheme());
}

} // namespace

// The widget and its page. It is deleted later than its WebView, which may end inside one of its callbacks.
class WebView::Browser : public QWebEngineView {
public:
    explicit Browser(WebView& view) : owner(&view) {
        setPage(new Page(*this));
        setContextMenuPolicy(Qt::NoContextMenu);
        connect(this, &QWebEngineView::urlChanged, this, [this](const QUrl& url) {
            raise(LocationChange, url.toString(QUrl::FullyEncoded));
            if (url != document && url.matches(document, QUrl::RemoveFragment))
                commit(url);
        });
        connect(page(), &QWebEnginePage::loadingChanged, this, &Browser::onLoading);

        // There is one window only, so a link that asks for another opens here. Any frame may have asked, so
        // only web addresses count.
        connect(
            page(), &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
                if (const QUrl url = request.requestedUrl(); url.scheme().startsWith("http") && announce(url))
                    load(url);
            });
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
            const bool inside = isAncestorOf(focused);
            if (inside)
                focused->installEventFilter(this);
            if (focused && std::exchange(m_focused, inside) != inside)
                raise(inside ? Event::FocusIn : Event::FocusOut);
        });
        Window::current().adopt(this, Window::Layer::Page);
    }

    ~Browser() override {
        disconnect(qApp, nullptr, this, nullptr);
        page()->disconnect(this);
        disconnect(this);

        // The window is going first.
        if (owner) {
            owner->m_browser = nullptr;
            std::exchange(owner, nullptr)->dispose();
        }
    }

    WebView* owner;
    QUrl document;

protected:
    // A page that has the focus would keep the Back key to itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return QWebEngineView::eventFilter(watched, event);
        QCoreApplication::sendEvent(window(), event);
        return true;
    }

private:
    class Page : public QWebEnginePage {
    public:
        explicit Page(Browser& browser) : QWebEnginePage(platform::profile(), &browser), m_browser(browser) {}

    protected:
        bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool mainFrame) override {
            const bool ownLoad = type == NavigationTypeTyped || type == NavigationTypeBackForward ||
                                 type == NavigationTypeReload;
            // An inner frame may hold anyone's page, so it must not speak for the page around it.
            if (!mainFrame)
                return canShow(url);
            return (ownLoad && canShow(url)) || (m_browser.announce(url) && canShow(url));
        }

        // Qt's own forms of these would run a nested event loop.
        void javaScriptAlert(const QUrl&, const QString& text) override {
            NativeServices::current().alert->show({}, text, {"确定"}, {});
        }
        bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
        bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
            return false;
        }

        // A page's messages may hold its address, and with it the signature.
        void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                      const QString&) override {
            if (message.startsWith(commitMark()))
                m_browser.commit(QUrl(message.mid(commitMark().size())));
        }

    private:
        Browser& m_browser;
    };

    bool announce(const QUrl& url) {
        return owner && owner->dispatchEventWith(LocationChanging, false, url.toString(QUrl::FullyEncoded));
    }

    void commit(const QUrl& url) {
        document = url;
        if (owner)
            owner->dispatchEventWith(Committed, false, owner->pageLocation());
    }

    void raise(const char* type, const QVariant& data = {}) {
        if (owner)
            Clock::later(owner, [view = owner, type, data] { view->dispatchEventWith(type, false, data); });
    }

    // A navigation that was refused or stopped ends as an aborted load, which is no failure.
    void onLoading(const QWebEngineLoadingInfo& load) {
        constexpr int Aborted = -3;
        if (owner)
            owner->place();
        if (load.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
            raise(Event::Complete);
        else if (load.status() == QWebEngineLoadingInfo::LoadFailedStatus && load.errorCode() != Aborted &&
                 load.errorCode() != 0 && canShow(load.url()))
            raise(Event::Failed);
    }

    bool m_focused = false;
};

WebView::WebView() : m_browser(new Browser(*this)) {
    liveViews().push_back(this);
    Window::current().events().addEventListener(Event::Resize, this, &WebView::place);
    place();
    m_browser->show();
}

WebView::~WebView() {
    dispose();
}

void WebView::dispose() {
    removeAllEventListeners();
    std::erase(attachedViews(), this);
    std::erase(liveViews(), this);
    m_attached = false;
    if (Browser* browser = std::exchange(m_browser, nullptr)) {
        browser->owner = nullptr;
        browser->hide();
        browser->deleteLater();
    }
}

std::vector<WebView*> WebView::shown() {
    return attachedViews();
}

std::vector<WebView*> WebView::live() {
    return liveViews();
}

void WebView::loadURL(const QString& url) {
    const QLatin1String scriptScheme("javascript:");
    if (url.startsWith(scriptScheme))
        runScript(QUrl::fromPercentEncoding(url.mid(scriptScheme.size()).toUtf8()));
    else if (const QUrl address(url); m_browser && canShow(address))
        m_browser->load(address);
}

void WebView::loadString(const QString& text, const QString& contentType) {
    if (m_browser)
        m_browser->setContent(text.toUtf8(), contentType + ";charset=UTF-8");
}

void WebView::runScript(const QString& script, std::function<void(const QVariant&)> onResult) {
    if (!m_browser)
        return;
    m_browser->page()->runJavaScript(script, guard(this, [this, onResult](const QVariant& value) {
                                         if (onResult && m_browser)
                                             Clock::later(this, [onResult, value] { onResult(value); });
                                     }));
}

void WebView::stop() {
    if (m_browser)
        m_browser->stop();
}

void WebView::reload() {
    if (m_browser)
        m_browser->reload();
}

void WebView::historyBack() {
    if (m_browser)
        m_browser->back();
}

void WebView::historyForward() {
    if (m_browser)
        m_browser->forward();
}

bool WebView::isHistoryBackEnabled() const {
    return m_browser && m_browser->history()->canGoBack();
}

bool WebView::isHistoryForwardEnabled() const {
    return m_browser && m_browser->history()->canGoForward();
}

QString WebView::location() const {
    return m_browser ? m_browser->url().toString(QUrl::FullyEncoded) : QString();
}

QString WebView::pageLocation() const {
    return m_browser ? m_browser->document.toString(QUrl::FullyEncoded) : QString();
}

QString WebView::title() const {
    return m_browser ? m_browser->title() : QString();
}

void WebView::setViewPort(const QRectF& viewPort) {
    if (std::exchange(m_viewPort, viewPort) != viewPort)
        place();
}

void WebView::setAttached(bool attached) {
    if (!m_browser || std::exchange(m_attached, attached) == attached)
        return;
    std::erase(attachedViews(), this);
    if (attached) {
        attachedViews().push_back(this);
        Window::current().bringToFront(m_browser);
    } else if (QWidget* focused = QApplication::focusWidget(); m_browser->isAncestorOf(focused)) {
        focused->clearFocus();
    }
    place();
}

void WebView::assignFocus() {
    if (m_browser && m_attached)
        m_browser->setFocus();
}

// A hidden view's timers slow down and its picture goes stale, so a detached one waits beside the window.
void WebView::place() {
    if (!m_browser)
        return;
    const Window& window = Window::current();
    QRect place = window.toNative(m_viewPort);
    place.setSize(place.size().expandedTo({1, 1}));
    if (!m_attached)
        place.moveRight(-1);
    m_browser->setGeometry(place);
    m_browser->setZoomFactor(window.screenArea().width() / PhoneWidth);
}

QImage WebView::drawToBitmap() const {
    if (!m_browser || m_viewPort.isEmpty())
        return {};
    return m_browser->grab().toImage().scaled(m_viewPort.size().toSize(), Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
}

} // namespace platform
