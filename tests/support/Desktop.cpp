/*
 * Takes over the opening of addresses for a fixed set of schemes while a DesktopOpens lives, and
 * reads the texts of visible native widgets. An address goes from QDesktopServices to the
 * browser's anchorClicked signal, and from there as text into the opened list.
 */
#include "support/Desktop.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Window.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QTextBrowser>

namespace support {
namespace {

constexpr const char* Schemes[] = {"tel", "weixin", "alipayqr", "https"};

} // namespace

DesktopOpens::DesktopOpens() : m_handler(std::make_unique<QTextBrowser>()) {
    for (const char* scheme : Schemes)
        QDesktopServices::setUrlHandler(scheme, m_handler.get(), "anchorClicked");
    QObject::connect(m_handler.get(), &QTextBrowser::anchorClicked,
                     [this](const QUrl& url) { opened << url.toString(); });
}

DesktopOpens::~DesktopOpens() {
    // The handlers are registered for the whole process, so they are taken out here and the
    // schemes go back to the desktop's own openers.
    for (const char* scheme : Schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

QStringList wordsIn(const QWidget& widget) {
    QStringList words;
    for (const auto* label : widget.findChildren<QLabel*>())
        if (label->isVisible())
            words << label->text();
    for (const auto* button : widget.findChildren<QAbstractButton*>())
        if (button->isVisible())
            words << button->text();
    return words;
}

QStringList wordsOnScreen() {
    return wordsIn(platform::Runtime::current().window().screenArea());
}

QString shownLabel(const QWidget& widget, const char* name) {
    // Several labels may share a name, so hidden ones are passed over and the first visible one
    // counts.
    for (const auto* label : widget.findChildren<QLabel*>(name))
        if (label->isVisible())
            return label->text();
    return {};
}

} // namespace support
