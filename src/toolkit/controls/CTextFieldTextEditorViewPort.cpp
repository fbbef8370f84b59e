#include "toolkit/controls/CTextFieldTextEditorViewPort.h"

#include "platform/kit/TextArea.h"

namespace toolkit {

int CTextFieldTextEditorViewPort::getLines() const {
    constexpr double Gutter = 30;

    // A label hides a final line break, but an editor's caret stands on the line after it.
    const QString text = m_area.text().endsWith('\n') ? m_area.text() + ' ' : m_area.text();
    const platform::TextField measuring(m_area.width() - Gutter, 0, text, m_area.textFormat());
    return std::max(1, static_cast<int>(measuring.lines().size()));
}

} // namespace toolkit
