/*
 * Shows text through two masked labels and swaps the text label for a native field while it is
 * edited. setFocus() creates that field, a frame listener keeps it over the control, and
 * clearFocus() takes it away again. m_text is the lasting copy: edits flow into it through
 * setText(), which also passes outside changes on to a running editor. The existence of m_editor
 * is what hasFocus() reports.
 */
#include "platform/kit/TextInput.h"

#include "platform/clock/Clock.h"
#include "platform/core/Property.h"
#include "platform/display/Touch.h"

#include <cmath>

namespace platform {

TextInput::TextInput(bool multiline)
    : m_multiline(multiline), m_window(add<Container>()), m_label(m_window->add<TextField>(0, 0)),
      m_promptLabel(m_window->add<TextField>(0, 0)) {
    setQuickHitAreaEnabled(true);
    addEventListener(TouchEvent::Type, this, &TextInput::onTouch);
    for (const auto& field : {m_label, m_promptLabel}) {
        field->setWordWrap(multiline);
        field->setAutoSize(multiline ? TextField::AutoSize::Vertical : TextField::AutoSize::None);
    }
}

void TextInput::setText(const QString& text) {
    // An equal text stops here, which also ends the round trip if the editor answers its own
    // setText() with a Change event.
    if (std::exchange(m_text, text) == text)
        return;
    if (m_editor)
        m_editor->setText(text);
    invalidate(FlagData);
    dispatchEventWith(Event::Change);
}

void TextInput::setPrompt(const QString& prompt) {
    m_prompt = prompt;
    invalidate(FlagStyles);
}

void TextInput::setTextFormat(const TextFormat& format) {
    m_textFormat = format;
    invalidate(FlagStyles);
}

void TextInput::setPromptFormat(const TextFormat& format) {
    m_promptFormat = format;
    invalidate(FlagStyles);
}

void TextInput::setPadding(const QMarginsF& padding) {
    m_padding = padding;
    invalidate(FlagStyles);
}

void TextInput::setEditable(bool editable) {
    m_editable = editable;
    if (!editable)
        clearFocus();
}

void TextInput::setDisplayAsPassword(bool masked) {
    m_masked = masked;
    if (m_editor)
        m_editor->setDisplayAsPassword(masked);
    invalidate(FlagStyles);
}

void TextInput::setFocus() {
    if (m_editor || !m_editable || !isEnabled() || !stage())
        return;
    m_editor = std::make_shared<NativeTextField>(m_multiline);
    m_editor->setText(m_text);
    m_editor->setMaxChars(m_maxChars);
    m_editor->setRestrict(m_restrict);
    m_editor->setKeyboard(m_keyboard);
    m_editor->setDisplayAsPassword(m_masked);
    m_editor->addEventListener(Event::Change, this,
                               [this] { setText(m_editor ? m_editor->text() : m_text); });
    m_editor->addEventListener(Event::FocusOut, this, &TextInput::clearFocus);
    // Gives the field its format and place before it is attached and can be seen.
    followWithEditor();
    m_editor->setAttached(true);
    m_editor->assignFocus();
    Clock::frames().addEventListener(Event::EnterFrame, this, &TextInput::followWithEditor);
    invalidate(FlagState);
    dispatchEventWith(Event::FocusIn);
}

void TextInput::clearFocus() {
    // m_editor is emptied first, so a FocusOut raised while the field is being disposed finds
    // nothing left to do. The local pointer keeps the field alive until its final text has been
    // taken over.
    const auto editor = std::exchange(m_editor, nullptr);
    if (!editor)
        return;
    Clock::frames().removeEventListenersOf(this);
    editor->dispose();
    setText(editor->text());
    invalidate(FlagState);
    dispatchEventWith(Event::FocusOut);
}

// The control may scroll or be hidden while it is edited, and the native field knows nothing of the tree.
void TextInput::followWithEditor() {
    if (!m_editor)
        return;
    // Hiding any ancestor hides the control as well, so the whole chain is checked.
    for (const DisplayObject* object = this; object; object = object->parent()) {
        if (!object->visible()) {
            // Put off because setFocus() calls this method and goes on using m_editor afterwards.
            Clock::later(this, [this] { clearFocus(); });
            return;
        }
    }
    const QTransform toStage = transformTo(nullptr);
    TextFormat format = m_textFormat;
    // The native field lies outside the tree's scaling, so the size is scaled here: 32 at a
    // vertical scale of 0.5 becomes 16. A flipped axis has a negative factor, hence abs().
    format.size *= std::abs(toStage.m22());
    m_editor->setFormat(format);
    m_editor->setViewPort(toStage.mapRect(textArea()));
}

void TextInput::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this, TouchPhase::Ended);
    if (touch && !touch->cancelled && containsPoint(localBounds(), touch->location(this)))
        setFocus();
}

QRectF TextInput::textArea() const {
    return localBounds().marginsRemoved(m_padding);
}

void TextInput::draw() {
    constexpr double DefaultWidth = 300;
    // The default format of 32 gives a height of 48 plus the padding.
    setMeasuredSize(DefaultWidth, m_textFormat.size * 1.5 + m_padding.top() + m_padding.bottom());

    const QRectF area = textArea();
    m_window->setPosition(area.x(), area.y());
    m_window->setMask(Mask::rectangle({{0, 0}, area.size()}));
    const auto show = [&](TextField& field, const QString& text, const TextFormat& format) {
        field.setText(text);
        field.setFormat(format);
        field.setVerticalAlign(Align::Center);
        field.setSize(area.width(), area.height());
    };
    // One mask character per character of text, so the length still shows.
    show(*m_label, m_masked ? QString(m_text.size(), NativeTextField::MaskCharacter) : m_text, m_textFormat);
    show(*m_promptLabel, m_prompt, m_promptFormat);
    // The native field shows the text during editing, and the label would show through as a second
    // copy.
    m_label->setVisible(!hasFocus());
    m_promptLabel->setVisible(m_text.isEmpty());
}

void TextInput::removedFromStageHandler() {
    clearFocus();
}

void TextInput::dispose() {
    // Listeners go first, so the Change and FocusOut events of clearFocus() no longer reach them.
    removeAllEventListeners();
    clearFocus();
    Control::dispose();
}

const PropertyTable& TextInput::properties() const {
    static const PropertyTable table(&Control::properties(),
                                     {
                                         property("text", &TextInput::text, &TextInput::setText),
                                         property("prompt", &TextInput::prompt, &TextInput::setPrompt),
                                     });
    return table;
}

} // namespace platform
