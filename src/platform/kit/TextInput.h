#pragma once

// A line of editable text inside the display tree. A tap lays a native field over it for as long as it has
// the focus. It raises Event::Change whenever its text changes, and the field's focus events.

#include "platform/display/TextField.h"
#include "platform/kit/Control.h"
#include "platform/kit/NativeTextField.h"

#include <QMarginsF>

namespace platform {

class TouchEvent;

class TextInput : public Control {
public:
    TextInput() : TextInput(false) {}

    const QString& text() const { return m_text; }
    void setText(const QString& text);

    // Shown while the text is empty.
    const QString& prompt() const { return m_prompt; }
    void setPrompt(const QString& prompt);

    // In the control's own units. The vertical alignment is the control's, not the format's.
    const TextFormat& textFormat() const { return m_textFormat; }
    void setTextFormat(const TextFormat& format);
    const TextFormat& promptFormat() const { return m_promptFormat; }
    void setPromptFormat(const TextFormat& format);

    void setPadding(const QMarginsF& padding);

    void setEditable(bool editable);
    void setDisplayAsPassword(bool masked);

    // See NativeTextField.
    void setMaxChars(int count) { m_maxChars = count; }
    void setRestrict(const QString& characters) { m_restrict = characters; }
    void setKeyboard(Keyboard keyboard) { m_keyboard = keyboard; }

    bool hasFocus() const { return m_editor != nullptr; }
    void setFocus();
    void clearFocus();

    void draw() override;
    void dispose() override;
    const PropertyTable& properties() const override;

protected:
    explicit TextInput(bool multiline);

    void removedFromStageHandler() override;
    virtual void onTouch(TouchEvent& event);

    // The box inside the padding, and the label that shows the text in it.
    QRectF textArea() const;
    TextField& label() const { return *m_label; }

    // A label given here shows the prompt from now on, and its format becomes the prompt's. Null is ignored.
    TextField& promptLabel() const { return *m_promptLabel; }
    void setPromptLabel(const std::shared_ptr<TextField>& label) {
        if (!label)
            return;
        m_promptFormat = label->format();
        m_promptLabel->parent()->addChild(label);
        std::exchange(m_promptLabel, label)->removeFromParent(true);
    }

private:
    void followWithEditor();

    bool m_multiline;
    QString m_text;
    QString m_prompt;
    QString m_restrict;
    TextFormat m_textFormat{.size = 32, .horizontalAlign = Align::Start};
    TextFormat m_promptFormat{.size = 32, .color = 0xAAAAAA, .horizontalAlign = Align::Start};
    QMarginsF m_padding;
    int m_maxChars = 0;
    Keyboard m_keyboard = Keyboard::Text;
    bool m_editable = true;
    bool m_masked = false;
    ContainerPtr m_window;
    std::shared_ptr<TextField> m_label;
    std::shared_ptr<TextField> m_promptLabel;
    std::shared_ptr<NativeTextField> m_editor;
};

} // namespace platform
