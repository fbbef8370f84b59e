#pragma once

// A text in a box. It wraps at the box's width and shows the lines that fit its height, always at least
// one. A line is 1.3 times the font size high.

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"

namespace platform {

class TextField : public DisplayObject {
public:
    // Which sides of the box follow the text. Following the width turns wrapping off.
    enum class AutoSize { None, Horizontal, Vertical, Both };

    struct Line {
        int start;
        int length;
        double width;
        double height;
    };

    TextField(double width, double height, const QString& text = {}, const TextFormat& format = {});
    ~TextField() override;

    const QString& text() const { return m_text; }
    virtual void setText(const QString& text);

    const TextFormat& format() const { return m_format; }
    void setFormat(const TextFormat& format);
    void setColor(quint32 color);
    void setFontSize(double size);
    void setHorizontalAlign(Align align);
    void setVerticalAlign(Align align);

    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);

    // Shrinks the font until the whole text fits the box.
    bool autoScale() const { return m_autoScale; }
    void setAutoScale(bool shrink);

    void setAutoSize(AutoSize sides);

    // Where the text lies in the box, and every line it breaks into, shown or not.
    QRectF textBounds() const;
    const std::vector<Line>& lines() const;

    // The size of a text, wrapped at `width` if that is given.
    static QSizeF measure(const QString& text, const TextFormat& format, std::optional<double> width = {});

    // These resize the box and leave the scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;

    QRectF localBounds() const override;
    const PropertyTable& properties() const override;

protected:
    void paint(QPainter& painter) const override;

private:
    struct Layout;

    const Layout& layout() const;
    template <class Value>
    void relayoutWith(Value& field, const Value& value);

    QSizeF m_box;
    QString m_text;
    TextFormat m_format;
    AutoSize m_autoSize = AutoSize::None;
    bool m_wordWrap = true;
    bool m_autoScale = false;
    mutable std::unique_ptr<Layout> m_layout;
};

} // namespace platform
