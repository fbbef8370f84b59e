/*
 * Breaks a text into lines, fits them to a box and draws those that have room. The work is done
 * lazily: setters that affect the layout drop it through relayoutWith, and layout() builds it
 * again when bounds, lines or painting next ask for it. Building runs breakLines, settles the box,
 * repeats with a smaller font if auto scaling calls for it, and finishes with place. measure uses
 * breakLines alone on a temporary layout.
 */
#include "platform/display/TextField.h"

#include "platform/core/Property.h"
#include "platform/display/Fonts.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace platform {
namespace {

constexpr double LineSpacing = 1.3;

// Where the baseline lies in the square that a Chinese character fills.
constexpr double Baseline = 0.88;
constexpr double Unlimited = 1e6;
constexpr double Tolerance = 0.5;
constexpr double SmallestFontSize = 6;

double alignedAt(Align align, double room) {
    return align == Align::Start ? 0 : align == Align::Center ? room / 2 : room;
}

// Every break becomes one character of its own, so that line positions stay those of the text.
QString withLineSeparators(QString text) {
    // A closing '\r' would otherwise open an empty last line, as a closing '\n' does.
    if (text.endsWith('\r'))
        text.chop(1);
    text.replace("\r\n", QString(QChar(0x200B)) + QChar::LineSeparator);
    return text.replace('\r', QChar::LineSeparator).replace('\n', QChar::LineSeparator);
}

} // namespace

// breakLines comes first and sets the lines, size and font size. The caller then sets box, which
// place needs in order to choose and position the lines.
struct TextField::Layout {
    void breakLines(const QString& source, const TextFormat& format, double width) {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        text.setText(withLineSeparators(source));
        text.setFont(fontFor(format));
        text.setTextOption(option);
        text.setCacheEnabled(true);

        fontSize = text.font().pixelSize();
        leading = format.leading;
        lines.clear();
        size = {0, 0};
        if (source.isEmpty())
            return;

        text.beginLayout();
        for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
            // A width of 100 with a margin of 10 leaves 90.5. The tolerance keeps a text that just
            // fits from wrapping through rounding, and the lower limit keeps the width positive
            // when the margin exceeds the box.
            line.setLineWidth(std::clamp(width - format.leftMargin, 1.0, Unlimited) + Tolerance);
            lines.push_back({line.textStart(), line.textLength(), line.naturalTextWidth(), lineHeight()});
            size.setWidth(std::max(size.width(), format.leftMargin + line.naturalTextWidth()));
        }
        text.endLayout();
        size.setHeight(heightOf(lines.size()));
    }

    void place(const TextFormat& format) {
        shown = lines.size();
        // The spare space below the last line may stick out. At font size 20 without leading a
        // line is 26 high, so a box of 60 accepts up to 60 + 6 + 0.5 = 66.5: three lines need 78,
        // hence two are shown.
        while (shown > 1 && heightOf(shown) > box.height() + fontSize * (LineSpacing - 1) + Tolerance)
            --shown;
        const double top = alignedAt(format.verticalAlign, box.height() - heightOf(shown));
        bounds = {alignedAt(format.horizontalAlign, box.width() - size.width()), top, size.width(),
                  heightOf(shown)};
        for (std::size_t index = 0; index < shown; ++index) {
            QTextLine line = text.lineAt(static_cast<int>(index));
            // Half the spare space lies above the character: at font size 20 the baseline is 20 *
            // (0.15 + 0.88) = 20.6 below the top of its line.
            const double baseline =
                top + index * lineHeight() + fontSize * ((LineSpacing - 1) / 2 + Baseline);
            const double room = box.width() - format.leftMargin - lines[index].width;
            // Qt positions a line by its top, so the ascent is taken off. Baselines therefore stay
            // evenly spaced even where a fallback font has another ascent.
            line.setPosition(
                {format.leftMargin + alignedAt(format.horizontalAlign, room), baseline - line.ascent()});
        }
    }

    double lineHeight() const { return fontSize * LineSpacing + leading; }
    // Leading goes between lines and not after the last: three lines at font size 20 with leading
    // 4 take 3 * 30 - 4 = 86.
    double heightOf(std::size_t count) const { return count ? count * lineHeight() - leading : 0; }

    QTextLayout text;
    std::vector<Line> lines;
    std::size_t shown = 0;
    double fontSize = 0;
    double leading = 0;
    QSizeF size;
    QSizeF box;
    QRectF bounds;
};

TextField::TextField(double width, double height, const QString& text, const TextFormat& format)
    : m_box(width, height), m_text(text), m_format(format) {}

TextField::~TextField() = default;

template <class Value>
void TextField::relayoutWith(Value& field, const Value& value) {
    if (field == value)
        return;
    field = value;
    // This also ends the life of the vector that lines() returned by reference, so callers must
    // not hold on to it across a change.
    m_layout = nullptr;
    requestRedraw();
}

void TextField::setText(const QString& text) {
    relayoutWith(m_text, text);
}

void TextField::setFormat(const TextFormat& format) {
    relayoutWith(m_format, format);
}

void TextField::setColor(quint32 color) {
    // Colour does not move any line, so the layout stays; paint reads the colour from m_format.
    if (std::exchange(m_format.color, color) != color)
        requestRedraw();
}

void TextField::setFontSize(double size) {
    relayoutWith(m_format.size, size);
}

void TextField::setHorizontalAlign(Align align) {
    relayoutWith(m_format.horizontalAlign, align);
}

void TextField::setVerticalAlign(Align align) {
    relayoutWith(m_format.verticalAlign, align);
}

void TextField::setWordWrap(bool wrap) {
    relayoutWith(m_wordWrap, wrap);
}

void TextField::setAutoScale(bool shrink) {
    relayoutWith(m_autoScale, shrink);
}

void TextField::setAutoSize(AutoSize sides) {
    relayoutWith(m_autoSize, sides);
}

void TextField::setWidth(double width) {
    // The width is in the parent's units: 100 at a scale of 2 gives a box of 50. A scale of 0
    // yields infinity or NaN, and the call is then ignored.
    if (const double box = width / std::abs(scaleX()); std::isfinite(box))
        relayoutWith(m_box.rwidth(), box);
}

void TextField::setHeight(double height) {
    if (const double box = height / std::abs(scaleY()); std::isfinite(box))
        relayoutWith(m_box.rheight(), box);
}

const TextField::Layout& TextField::layout() const {
    if (m_layout)
        return *m_layout;
    m_layout = std::make_unique<Layout>();
    const bool followsWidth = m_autoSize == AutoSize::Horizontal || m_autoSize == AutoSize::Both;
    const bool followsHeight = m_autoSize == AutoSize::Vertical || m_autoSize == AutoSize::Both;
    // A box that follows its text cannot limit it as well, so lines then end just at explicit
    // breaks.
    const double wrapWidth = m_wordWrap && !followsWidth ? m_box.width() : Unlimited;

    // Large fonts shrink by a sixteenth and small ones by 1: 48 goes to 45, 12 to 11. The last try
    // may fall just below the smallest size, as 6.5 goes to 5.5.
    for (TextFormat format = m_format;; format.size -= std::max(1.0, format.size / 16)) {
        m_layout->breakLines(m_text, format, wrapWidth);
        const QSizeF size = m_layout->size;
        m_layout->box = {followsWidth ? std::ceil(size.width()) : m_box.width(),
                         followsHeight ? std::ceil(size.height()) : m_box.height()};
        // A side that follows the text was rounded up from it and so fits by construction. The
        // height may exceed the box by the spare space of one line.
        const bool fits = size.width() <= m_layout->box.width() + Tolerance &&
                          size.height() <= m_layout->box.height() + format.size * (LineSpacing - 1);
        if (!m_autoScale || fits || !(format.size > SmallestFontSize))
            break;
    }
    // The original format is enough here, since place takes only alignment and margin from it; the
    // shrunken font size is already in the layout.
    m_layout->place(m_format);
    return *m_layout;
}

QRectF TextField::textBounds() const {
    return layout().bounds;
}

const std::vector<TextField::Line>& TextField::lines() const {
    return layout().lines;
}

QSizeF TextField::measure(const QString& text, const TextFormat& format, std::optional<double> width) {
    Layout layout;
    layout.breakLines(text, format, width.value_or(Unlimited));
    return layout.size;
}

QRectF TextField::localBounds() const {
    // A fixed box is known without breaking any lines, so asking for its bounds costs no layout.
    return {{0, 0}, m_autoSize == AutoSize::None ? m_box : layout().box};
}

void TextField::paint(QPainter& painter) const {
    if (m_text.isEmpty())
        return;
    const Layout& laidOut = layout();
    const QRectF device(0, 0, painter.device()->width(), painter.device()->height());
    painter.setPen(QColor::fromRgb(m_format.color));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t index = 0; index < laidOut.shown; ++index) {
        const QTextLine line = laidOut.text.lineAt(static_cast<int>(index));
        // Skips lines that fall wholly outside the device, which saves drawing most of a long text
        // that is scrolled.
        if (painter.worldTransform().mapRect(line.naturalTextRect()).intersects(device))
            line.draw(&painter, {});
    }
}

const PropertyTable& TextField::properties() const {
    static const PropertyTable table(
        &DisplayObject::properties(),
        {
            property("text", &TextField::text, &TextField::setText),
            property("format", &TextField::format, &TextField::setFormat),
            property("wordWrap", &TextField::wordWrap, &TextField::setWordWrap),
            property("autoScale", &TextField::autoScale, &TextField::setAutoScale),
        });
    return table;
}

} // namespace platform
