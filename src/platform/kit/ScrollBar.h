#pragma once

// A thumb that shows a position in a range. It takes no input. The value is never clamped, and a different
// one raises Event::Change at once.

#include "platform/kit/Control.h"

#include <QMarginsF>

namespace platform {

class ScrollBar : public Control {
public:
    enum class Direction { Horizontal, Vertical };

    explicit ScrollBar(Direction direction = Direction::Vertical);

    Direction direction() const { return m_direction; }

    virtual double value() const { return m_value; }
    virtual void setValue(double value);
    double minimum() const { return m_minimum; }
    virtual void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    virtual void setMaximum(double maximum);
    double page() const { return m_page; }
    virtual void setPage(double page);
    double step() const { return m_step; }
    virtual void setStep(double step) { m_step = step; }

    // Its size at this moment is the bar's thickness and the thumb's least length.
    void setThumb(DisplayObjectPtr thumb);
    void setPadding(const QMarginsF& padding);

    void draw() override;
    const PropertyTable& properties() const override;

private:
    Direction m_direction;
    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 0;
    double m_page = 0;
    double m_step = 0;
    DisplayObjectPtr m_thumb;
    QSizeF m_thumbSize{0, 0};
    QMarginsF m_padding;
};

} // namespace platform
