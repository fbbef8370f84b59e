/*
 * Stacks a control's layers by giving its direct children ranks, by which the base class sorts
 * them when the background is redrawn. The constructor makes the layers, and the background is
 * stretched over the whole control at each background layout.
 */
#include "toolkit/layers/MControl7.h"

namespace toolkit {

using platform::Container;

namespace {

// Higher than the mask layer's 300, so a child added straight to the control is ranked above the
// layers.
constexpr int OtherChildRank = 1000;

} // namespace

MControl7::MControl7(const QString& name, bool childrenClickable, bool clickable)
    : ScrollBarHost(name, childrenClickable, clickable), _backgroundCtrl(std::make_shared<Container>()),
      _mainLayer(add<Container>()), _panelLayer(add<Container>()), _effectLayer(add<Container>()),
      _maskLayer(add<Container>()) {
    addChildAt(_backgroundCtrl, 0);
}

void MControl7::dispose() {
    disposeBackgroundCtrl();
    disposeBackgroundTitle();
    ScrollBarHost::dispose();
}

int MControl7::getChildLayoutZorder(const DisplayObject& child) const {
    const std::pair<const DisplayObject*, int> ranks[] = {
        {_backgroundCtrl.get(), UIZORDER_BKG},      {_container.get(), UIZORDER_CONTAINER},
        {_mainLayer.get(), UIZORDER_MAINLAYER},     {_vertScrollBar.get(), UIZORDER_SCROLLBAR},
        {_horzScrollBar.get(), UIZORDER_SCROLLBAR}, {_panelLayer.get(), UIZORDER_PANELLAYER},
        {_effectLayer.get(), UIZORDER_EFFECTLAYER}, {_maskLayer.get(), UIZORDER_MASKLAYER},
    };
    // Children are told apart by address. A scroll bar that does not exist is null here and
    // matches no child.
    for (const auto& [layer, rank] : ranks) {
        if (layer == &child)
            return rank;
    }
    return OtherChildRank;
}

void MControl7::layoutBackground() {
    _backgroundCtrl->setPosition(0, 0);
    _backgroundCtrl->setSize(width(), height());
}

} // namespace toolkit
