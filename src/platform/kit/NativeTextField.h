#pragma once

// The system's own text editor, with its input method. It is no part of the display tree: while attached it
// lies above everything, in stage pixels. It raises Event::Change for what the user types, Event::FocusIn and
// Event::FocusOut. Leaving the window and coming back is no change of focus.

#include "platform/core/EventDispatcher.h"
#include "platform/display/TextFormat.h"

#include <QRectF>

namespace platform {

enum class Keyboard { Text, Number, Phone };

class NativeTextField : public EventDispatcher {
public:
    explicit NativeTextField(bool multiline = false);
    ~NativeTextField() override;

    QString text() const;
    void setText(const QString& text);

    // The size is in stage pixels. A single line is always centred vertically.
    const TextFormat& format() const { return m_format; }
    void setFormat(const TextFormat& format);
    void setColor(quint32 color);

    const QRectF& viewPort() const { return m_viewPort; }
    void setViewPort(const QRectF& viewPort);

    bool attached() const { return m_attached; }
    void setAttached(bool attached);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    // Limits on what the user types. 0 is no limit; the characters are a class such as "0-9A-Za-z", or
    // after a leading "^" the class of those that are refused.
    void setMaxChars(int count);
    void setRestrict(const QString& characters);

    // A masked field shows this for every character. So does the label of a text input without the focus,
    // which must look the same.
    static constexpr QChar MaskCharacter{0x25CF};
    void setDisplayAsPassword(bool masked);
    void setKeyboard(Keyboard keyboard);

    bool hasFocus() const { return m_focused; }
    void assignFocus();
    void clearFocus();

    // Detaches the field and drops its listeners.
    void dispose();

    // Every field that shows at present.
    static std::vector<NativeTextField*> shown();

private:
    class Editor;

    void apply();
    void setFocused(bool focused);

    std::unique_ptr<Editor> m_editor;
    TextFormat m_format{.size = 32, .horizontalAlign = Align::Start};
    QRectF m_viewPort;
    bool m_attached = false;
    bool m_visible = true;
    bool m_focused = false;
};

} // namespace platform
