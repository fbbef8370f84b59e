#pragma once

// The base control. Changes raise named flags, which are gathered into one draw() before the next frame.
// A control stores its size: it may be negative, and it neither scales nor clips the children.

#include "platform/display/Container.h"

#include <QStringList>

namespace platform {

class Control : public Container {
public:
    static constexpr const char* FlagSize = "size";
    static constexpr const char* FlagData = "data";
    static constexpr const char* FlagSkin = "skin";
    static constexpr const char* FlagState = "state";
    static constexpr const char* FlagStyles = "styles";

    Control();

    // Without a flag, everything is invalid. A new control starts that way.
    void invalidate(const QString& flag = {});

    // Without a flag: whether anything is.
    bool isInvalid(const QString& flag = {}) const;

    // Draws at once, if anything is invalid.
    void validate();

    // A change of size invalidates FlagSize and raises Event::Resize.
    double width() const override { return m_size.width(); }
    double height() const override { return m_size.height(); }
    void setWidth(double width) override;
    void setHeight(double height) override;
    QRectF localBounds() const override { return {{0, 0}, m_size}; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // With the quick hit area the control's own rectangle is hit, in place of its children.
    void setQuickHitAreaEnabled(bool enabled) { m_quickHitArea = enabled; }
    DisplayObject* hitTest(const QPointF& point) override;

    // The theme styles a control by class and style name, just before initialize().
    const QString& styleName() const { return m_styleName; }
    void setStyleName(const QString& name) { m_styleName = name; }

    void dispose() override;

    // Lays the control out; isInvalid() tells what has changed.
    virtual void draw() {}

    // The frame's validation pass over the controls on the stage, parents first.
    static void validateAll();

protected:
    // Runs once, before the first added hook or the first draw().
    virtual void initialize() {}
    virtual void addedToStageHandler() {}
    virtual void removedFromStageHandler() {}

    // For a control that measures itself: sets the sides that nobody has set.
    void setMeasuredSize(double width, double height);

private:
    void ensureInitialized();
    void stageChanged(bool onStage) override;
    void enqueue();
    void resize(const QSizeF& size);

    QSizeF m_size{0, 0};
    QString m_styleName;
    QStringList m_invalid;
    QStringList m_invalidNext;
    bool m_widthSet = false;
    bool m_heightSet = false;
    bool m_enabled = true;
    bool m_quickHitArea = false;
    bool m_initializing = false;
    bool m_initialized = false;
    bool m_validating = false;
    bool m_queued = false;
    bool m_retired = false;
};

} // namespace platform
