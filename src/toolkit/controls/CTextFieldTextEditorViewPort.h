#pragma once

// A view of a text area's editor that counts its lines, so that an input box can grow with its text.

namespace platform {
class TextArea;
}

namespace toolkit {

class CTextFieldTextEditorViewPort {
public:
    explicit CTextFieldTextEditorViewPort(const platform::TextArea& area) : m_area(area) {}

    // The lines that the text wraps into at a little less than the area's width; at least one.
    int getLines() const;

private:
    const platform::TextArea& m_area;
};

} // namespace toolkit
