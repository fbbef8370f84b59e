/*
 * Wraps a Qt line or multi-line editor as a field that is placed in stage pixels. Setters for
 * format, place and visibility store their value and call apply(), which brings the widget into
 * line with all of them. Typing runs through Editor::edited(), which filters the text, stores it
 * and raises a change event on a later turn. Focus changes, whether from the widget or from code,
 * meet in setFocused(), which drops repeats. Since the widget can vanish before the field, its
 * pointers are checked and the text is kept separately.
 */
#include "platform/kit/NativeTextField.h"

#include "platform/clock/Clock.h"
#include "platform/display/Fonts.h"
#include "platform/runtime/Window.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>

namespace platform {
namespace {

// These are plain pointers, so the constructor and destructor of the field must keep the list in
// step.
std::vector<NativeTextField*>& allFields() {
    static auto& fields = *new std::vector<NativeTextField*>;
    return fields;
}

Qt::Alignment alignmentOf(Align align) {
    return align == Align::Start ? Qt::AlignLeft : align == Align::Center ? Qt::AlignHCenter : Qt::AlignRight;
}

} // namespace

// One face for Qt's two editors. The window owns the widget and may end before the field does.
class NativeTextField::Editor : public QObject {
public:
    Editor(NativeTextField& field, bool multiline) : m_field(field) {
        if (multiline) {
            widget = page = new QPlainTextEdit;
            page->setFrameShape(QFrame::NoFrame);
            page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            page->document()->setDocumentMargin(0);
            // Unlike QLineEdit::textEdited, this signal also fires when code sets the text, which
            // is why show() raises m_showing around its calls.
            connect(page, &QPlainTextEdit::textChanged, this, [this] { edited(); });
        } else {
            widget = line = new QLineEdit;
            line->setFrame(false);
            connect(line, &QLineEdit::textEdited, this, [this] { edited(); });
        }
        widget->setContextMenuPolicy(Qt::NoContextMenu);
        widget->setFocusPolicy(Qt::ClickFocus);
        widget->installEventFilter(this);
        Window::current().adopt(widget, Window::Layer::TextField);
    }

    ~Editor() override {
        if (!widget)
            return;
        // The filter goes first, because clearing the focus would otherwise call setFocused() on a
        // field that is being destroyed. The widget is deleted later, since one of its own
        // handlers may still be running.
        widget->removeEventFilter(this);
        if (widget->hasFocus())
            widget->clearFocus();
        widget->hide();
        widget->deleteLater();
    }

    // Puts a text into the widget without raising a change event. The character limits are not
    // applied here, so code may set a text that the user could not type.
    void show(const QString& value) {
        text = value;
        m_showing = true;
        if (line) {
            line->setText(value);
        } else if (page) {
            page->setPlainText(value);
            // setPlainText() leaves the cursor at the start; a line editor already puts it at the
            // end.
            page->moveCursor(QTextCursor::End);
        }
        m_showing = false;
    }

    QPointer<QWidget> widget;
    QPointer<QLineEdit> line;
    QPointer<QPlainTextEdit> page;
    QString text;
    QString allowed;
    int maxChars = 0;

private:
    void edited() {
        if (m_showing)
            return;
        const QString typed = line ? line->text() : page->toPlainText();
        const qsizetype caret = line ? line->cursorPosition() : page->textCursor().position();

        // What was just typed ends at the caret, so that is where a text that has grown too long is cut.
        QString before = permitted(typed.left(caret));
        const QString after = permitted(typed.mid(caret));
        // With a limit of 5 and the text "hello", typing X after "he" gives "heX" and "llo", one
        // too many, so the X is cut. A text that code made longer than the limit is not cut down
        // to it, but it cannot grow either.
        const qsizetype excess = before.size() + after.size() - std::max<qsizetype>(maxChars, text.size());
        if (maxChars > 0 && excess > 0) {
            before.truncate(before.size() - excess);
            // The cut may fall inside a surrogate pair; the half that is left is no character and
            // goes too.
            if (!before.isEmpty() && before.back().isHighSurrogate())
                before.chop(1);
        }

        const QString kept = before + after;
        // When everything typed was refused, the kept text equals the stored one: the widget is
        // put back but no change is raised.
        const bool changed = std::exchange(text, kept) != kept;
        if (kept != typed) {
            show(kept);
            placeCaret(static_cast<int>(before.size()));
        }
        if (changed)
            raise(Event::Change);
    }

    QString permitted(QString part) const {
        if (allowed.isEmpty())
            return part;
        // Builds the class of characters to remove: "0-9" becomes "[^0-9]" and strips all but
        // digits, while "^0-9" becomes "[0-9]" and strips the digits.
        return part.remove(
            QRegularExpression(allowed.startsWith('^') ? "[" + allowed.mid(1) + "]" : "[^" + allowed + "]"));
    }

    void placeCaret(int position) {
        if (line) {
            line->setCursorPosition(position);
            return;
        }
        QTextCursor cursor = page->textCursor();
        cursor.setPosition(position);
        page->setTextCursor(cursor);
    }

    // Listeners may destroy the field, which must not happen inside the widget's own handler.
    void raise(const char* type) {
        Clock::later(&m_field, [&field = m_field, type] { field.dispatchEventWith(type); });
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_field.setFocused(event->type() == QEvent::FocusIn);
        }
        // The filter only watches; returning false lets the widget handle the event as usual.
        return false;
    }

    NativeTextField& m_field;
    bool m_showing = false;
};

NativeTextField::NativeTextField(bool multiline) : m_editor(std::make_unique<Editor>(*this, multiline)) {
    allFields().push_back(this);
    // The font size and the geometry depend on the window, so they are worked out again whenever
    // it is resized.
    Window::current().events().addEventListener(Event::Resize, this, &NativeTextField::apply);
}

NativeTextField::~NativeTextField() {
    std::erase(allFields(), this);
}

std::vector<NativeTextField*> NativeTextField::shown() {
    // Works on a copy, so the registry keeps the hidden fields.
    auto fields = allFields();
    std::erase_if(fields, [](const auto* field) { return !field->attached() || !field->visible(); });
    return fields;
}

QString NativeTextField::text() const {
    return m_editor->text;
}

void NativeTextField::setText(const QString& text) {
    // Setting an equal text would needlessly move the caret and drop the selection.
    if (text != m_editor->text)
        m_editor->show(text);
}

void NativeTextField::setFormat(const TextFormat& format) {
    if (std::exchange(m_format, format) != format)
        apply();
}

void NativeTextField::setColor(quint32 color) {
    m_format.color = color;
    apply();
}

void NativeTextField::setViewPort(const QRectF& viewPort) {
    if (std::exchange(m_viewPort, viewPort) != viewPort)
        apply();
}

void NativeTextField::setAttached(bool attached) {
    m_attached = attached;
    apply();
}

void NativeTextField::setVisible(bool visible) {
    m_visible = visible;
    apply();
}

void NativeTextField::setMaxChars(int count) {
    // Takes effect at the next edit; the present text is left as it is.
    m_editor->maxChars = count;
}

void NativeTextField::setRestrict(const QString& characters) {
    m_editor->allowed = characters;
}

void NativeTextField::setDisplayAsPassword(bool masked) {
    // Only the single-line editor has an echo mode, so a multi-line field ignores the call.
    if (m_editor->line)
        m_editor->line->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

void NativeTextField::setKeyboard(Keyboard keyboard) {
    if (m_editor->widget)
        m_editor->widget->setInputMethodHints(keyboard == Keyboard::Number  ? Qt::ImhDigitsOnly
                                              : keyboard == Keyboard::Phone ? Qt::ImhDialableCharactersOnly
                                                                            : Qt::ImhNone);
}

void NativeTextField::assignFocus() {
    if (!m_editor->widget || !m_attached || !m_visible)
        return;
    m_editor->widget->setFocus();
    // In an inactive window Qt sends no focus event yet, and the one it sends on activation is
    // ignored by the filter. The state is therefore set here; a repeat from the filter has no
    // effect.
    setFocused(true);
}

void NativeTextField::clearFocus() {
    if (m_editor->widget && m_focused)
        m_editor->widget->clearFocus();
    // Usually the filter has already reported the loss, but this also covers a widget that is gone
    // or never received the focus.
    setFocused(false);
}

void NativeTextField::setFocused(bool focused) {
    // The new state is captured, so a quick gain and loss still raise both events, each with its
    // own type.
    if (std::exchange(m_focused, focused) != focused)
        Clock::later(this,
                     [this, focused] { dispatchEventWith(focused ? Event::FocusIn : Event::FocusOut); });
}

void NativeTextField::dispose() {
    // Listeners go first, so the loss of focus that detaching may cause reaches none of them.
    removeAllEventListeners();
    setAttached(false);
}

void NativeTextField::apply() {
    QWidget* widget = m_editor->widget;
    if (!widget)
        return;
    if (!m_attached || !m_visible) {
        // The focus is given up before hiding, because Qt may pass the focus of a hidden widget on
        // to another one.
        clearFocus();
        widget->hide();
        return;
    }
    const Window& window = Window::current();
    const QString style = QString("background: transparent; border: none; color: %1; "
                                  "selection-background-color: #FE817F; lineedit-password-character: %2")
                              .arg(QColor::fromRgb(m_format.color).name())
                              .arg(MaskCharacter.unicode());
    // A new style sheet makes Qt style the widget afresh, so a mere move or resize skips it.
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
    widget->setFont(fontFor(m_format, window.scale()));
    if (m_editor->line)
        m_editor->line->setAlignment(alignmentOf(m_format.horizontalAlign) | Qt::AlignVCenter);
    widget->setGeometry(window.toNative(m_viewPort));
    widget->show();
}

} // namespace platform
