#pragma once

// A window: a background, a title area by which it can be dragged, a content container below that, and scroll
// bars. The title's background, and the wiring of its touches, are a subclass's.

#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "toolkit/layers/ScrollBarHost.h"

namespace baselib {
class TouchSlideAux;
}

namespace toolkit {

class MControl : public ScrollBarHost {
public:
    static constexpr int UIZORDER_STATUS_BKG = 100;
    static constexpr int UIZORDER_STATUS_LABEL = 150;
    static constexpr int UIZORDER_STATUS_BTN = 200;
    static constexpr int UIZORDER_TITLE_BKG = 300;
    static constexpr int UIZORDER_TITLE_LABEL = 350;
    static constexpr int UIZORDER_TITLE_BTN = 400;
    static constexpr int UIZORDER_SCROLLBAR = 500;

    explicit MControl(const QString& name = {}, bool childrenClickable = true, bool clickable = false,
                      bool titleDragable = false);
    ~MControl() override;

    // Shows the title in its "label" property; throws for an object that has none. Null clears the title.
    const platform::DisplayObjectPtr& titleCtrl() const { return _titleDso; }
    void setTitleCtrl(platform::DisplayObjectPtr control);
    const QString& title() const { return _title; }
    void setTitle(const QString& title);

    bool titleDragable() const { return m_titleDragable; }
    void setTitleDragable(bool dragable);
    bool titleDraging() const { return m_titleDraging; }

    // Null removes the background.
    void setCtrlBackgoundTxr(platform::TexturePtr txr, bool autoDisposeTxr = false);

    // Fades over `dur` seconds if the background can move, and otherwise at once.
    void setCtrlBackgroundAlpha(double value, double dur = 0);

    void clean() override;

protected:
    int getChildLayoutZorder(const platform::DisplayObject& child) const override;
    void layoutBackground() override;
    virtual void layoutTitle();
    double contentTop() const override { return _backgroundTitleHeight; }

    void onTouchTitleBackground(platform::TouchEvent& event);

    platform::DisplayObjectPtr _backgroundCtrl;
    platform::DisplayObjectPtr _backgroundTitle;
    double _backgroundTitleHeight = 0;

private:
    void showTitle();
    void cleanOrDiscard(platform::DisplayObjectPtr& part);

    platform::DisplayObjectPtr _titleDso;
    QString _title;
    bool m_titleDragable;
    bool m_titleDraging = false;
    QRectF m_dragOrigin;
    std::unique_ptr<baselib::TouchSlideAux> _touchTitleAux;
};

} // namespace toolkit
