#pragma once

// Catches what the application hands to the desktop, in place of the desktop's openers, and the words that
// the native sheets show.

#include <QStringList>

#include <memory>

class QTextBrowser;
class QWidget;

namespace support {

class DesktopOpens {
public:
    DesktopOpens();
    ~DesktopOpens();

    QStringList opened;

private:
    // Qt hands an address whose scheme has a handler to a method of it, found by name; a widget's signal that
    // carries an address serves.
    std::unique_ptr<QTextBrowser> m_handler;
};

// The words of the labels and buttons that show inside a widget.
QStringList wordsIn(const QWidget& widget);

// Those of the native views that show over the stage, such as the sheets.
QStringList wordsOnScreen();

// The text of the label with this name that shows inside a widget, or none.
QString shownLabel(const QWidget& widget, const char* name);

} // namespace support
