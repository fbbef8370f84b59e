#pragma once

// One episode in a download picker: a frame with a text, lit when it is chosen. A tap bubbles
// "saux_selectedChanged" with the episode's "id". An episode that is downloaded already is locked: it stays
// lit and takes no taps.

#include "platform/kit/Control.h"

namespace platform {
class TouchEvent;
struct TextFormat;
} // namespace platform
namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace coursepages {

class PickerItem : public platform::Control {
public:
    const QString& id() const { return m_id; }
    bool lock() const { return m_lock; }
    void setLock(bool lock) { m_lock = lock; }
    // It cannot be changed while the item is locked.
    bool bselect() const { return m_bselect; }
    void setBselect(bool selected);

protected:
    PickerItem(QString id, const QString& text, const platform::TextFormat& format, const QRectF& grid);

    // The state after a tap.
    virtual bool afterTap() const = 0;

    std::shared_ptr<toolkit::MyImageEx> m_frame;
    std::shared_ptr<toolkit::MyImageEx> m_highlight;
    std::shared_ptr<toolkit::MyLabelEx> m_label;

private:
    void onTouch(platform::TouchEvent& event);

    QString m_id;
    bool m_lock = false;
    bool m_bselect = false;
    double m_beginX = 0;
};

// A row with the episode's title. A tap ticks it, and another takes the tick away.
class CItemone : public PickerItem {
public:
    CItemone(QString id, const QString& title);

private:
    bool afterTap() const override { return !bselect(); }
};

// A tile with the episode's number. A tap lights it for as long as its page shows.
class CItemtwo : public PickerItem {
public:
    CItemtwo(QString id, const QString& label);

private:
    bool afterTap() const override { return true; }
    void removedFromStageHandler() override { setBselect(false); }
};

} // namespace coursepages
