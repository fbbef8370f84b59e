#pragma once

// A scroll bar that is a thumb and nothing else. Unlike the kit's, it corrects its range, and raises its
// change event only when asked to.

#include "baselib/core/ICanClean.h"
#include "platform/display/Texture.h"
#include "platform/kit/ScrollBar.h"

namespace toolkit {

class MyImageEx;

class CScrollBar : public platform::ScrollBar, public baselib::ICanClean {
public:
    enum ThumbDirection { DIRECTION_UNKNOWN, DIRECTION_HORZ, DIRECTION_VERT };

    explicit CScrollBar(const QString& name = {});

    // The bar takes no value until it has a thumb. Null removes the thumb.
    void setTxrThumb(platform::TexturePtr thumb, bool txrOwner = false,
                     ThumbDirection direction = DIRECTION_VERT);
    ThumbDirection direction() const { return m_direction; }

    void setRange(double min, double max);
    void setMinimum(double minimum) override;
    void setMaximum(double maximum) override;
    double maximumValue() const { return maximum() - page(); }
    void setPage(double page) override;
    void setStep(double step) override;

    // Not clamped, so that the thumb can show overscroll.
    double value() const override { return m_value; }
    void setValue(double value) override;
    bool valueChangedEventEnabled() const { return m_changeEvents; }
    void setValueChangedEventEnabled(bool enabled) { m_changeEvents = enabled; }

    double paddingLeft() const { return m_padding.left(); }
    double paddingTop() const { return m_padding.top(); }
    double paddingRight() const { return m_padding.right(); }
    double paddingBottom() const { return m_padding.bottom(); }
    double padding() const { return paddingTop(); }
    void setPaddingLeft(double padding) { pad(&QMarginsF::setLeft, padding); }
    void setPaddingTop(double padding) { pad(&QMarginsF::setTop, padding); }
    void setPaddingRight(double padding) { pad(&QMarginsF::setRight, padding); }
    void setPaddingBottom(double padding) { pad(&QMarginsF::setBottom, padding); }
    void setPadding(double padding);

    double minWidth() const;
    double minHeight() const;

    void draw() override;
    void clean() override;
    void dispose() override;

private:
    void pad(void (QMarginsF::*side)(qreal), double padding);
    void layoutThumb();

    QString m_prefix;
    ThumbDirection m_direction = DIRECTION_UNKNOWN;
    std::shared_ptr<MyImageEx> m_thumb;
    QMarginsF m_padding;
    double m_value = 0;
    bool m_changeEvents = false;
    bool m_announcing = false;
};

} // namespace toolkit
