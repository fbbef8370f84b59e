#pragma once

// The layered control: background, content container, main, panel, effect and mask layer, bottom to top, with
// the scroll bars between the main and the panel layer.

#include "toolkit/layers/ScrollBarHost.h"

namespace toolkit {

class MControl7 : public ScrollBarHost {
public:
    static constexpr int UIZORDER_MAINLAYER = 100;
    static constexpr int UIZORDER_SCROLLBAR = 120;
    static constexpr int UIZORDER_PANELLAYER = 150;
    static constexpr int UIZORDER_EFFECTLAYER = 200;
    static constexpr int UIZORDER_MASKLAYER = 300;

    explicit MControl7(const QString& name = {}, bool childrenClickable = true, bool clickable = false);

    const platform::ContainerPtr& getpanelLayer() const { return _panelLayer; }

    void dispose() override;

protected:
    int getChildLayoutZorder(const platform::DisplayObject& child) const override;
    void layoutBackground() override;

    virtual void disposeBackgroundCtrl() { discard(_backgroundCtrl); }
    virtual void disposeBackgroundTitle() {}

    platform::ContainerPtr _backgroundCtrl;

    // What stays in place while the container scrolls: layouts, top bars, the tab bar.
    platform::ContainerPtr _mainLayer;

    // Dialogs, toasts and the status-bar mask.
    platform::ContainerPtr _panelLayer;
    platform::ContainerPtr _effectLayer;
    platform::ContainerPtr _maskLayer;
};

} // namespace toolkit
