/*
 * Manages a window's title, background and title dragging on top of what ScrollBarHost provides.
 * The title text is kept in _title and written through the control's "label" property, so any
 * display object with that property can serve. Setters swap parts and invalidate;
 * layoutBackground() later stretches the background over the window and the title's background
 * over a strip at the top. A drag is passed on to onDragTitle(), and nothing here moves the window
 * itself.
 */
#include "toolkit/window/MControl.h"

#include "baselib/log/LogsAux.h"
#include "baselib/touch/TouchSlideAux.h"
#include "platform/core/Property.h"
#include "toolkit/controls/MyImageEx.h"

namespace toolkit {

using platform::DisplayObjectPtr;
using platform::TouchPhase;

namespace {

// At 351, a child that is not recognised ranks just above the title label and below title buttons
// and scroll bars.
constexpr int OtherChildRank = MControl::UIZORDER_TITLE_LABEL + 1;

const platform::Property* labelOf(const platform::Object& object) {
    return object.properties().find("label");
}

void fill(platform::DisplayObject* part, double width, double height) {
    if (!part)
        return;
    part->setPosition(0, 0);
    part->setSize(width, height);
}

} // namespace

MControl::MControl(const QString& name, bool childrenClickable, bool clickable, bool titleDragable)
    : ScrollBarHost(name, childrenClickable, clickable), m_titleDragable(titleDragable),
      _touchTitleAux(std::make_unique<baselib::TouchSlideAux>()) {}

MControl::~MControl() = default;

void MControl::setTitleCtrl(DisplayObjectPtr control) {
    // Checked before anything changes, so a throw leaves the old control in place.
    if (control && !labelOf(*control))
        throw platform::Error("[MControl] titleCtrl must has property 'label' !");
    if (control == _titleDso)
        return;
    discard(_titleDso);
    _titleDso = std::move(control);
    invalidate(INVALIDATION_FLAG_MYBACKGROUND);
    if (!_titleDso) {
        _title.clear();
        return;
    }

    addChild(_titleDso);
    _titleDso->addEventListener(platform::Event::Resize, this,
                                [this] { invalidate(INVALIDATION_FLAG_MYTITLESIZE); });
    // A title set earlier wins; only when there is none does the control's own label become the
    // title.
    if (_title.isEmpty())
        _title = labelOf(*_titleDso)->get(*_titleDso).toString();
    showTitle();
}

void MControl::setTitle(const QString& title) {
    _title = title;
    showTitle();
    invalidate(INVALIDATION_FLAG_MYTITLESIZE);
}

void MControl::showTitle() {
    // Without a control the text just stays in _title, and setTitleCtrl() shows it later.
    if (_titleDso)
        labelOf(*_titleDso)->set(*_titleDso, _title);
}

void MControl::setTitleDragable(bool dragable) {
    if (m_titleDraging && dragable != m_titleDragable)
        baselib::LogsAux::newMsg("MControl", "set titleDragable", "Warning ! set dragable while draging !");
    // The new setting is stored even during a drag. A drag in progress still runs to its end,
    // since onTouchTitleBackground() also accepts touches while m_titleDraging is set.
    m_titleDragable = dragable;
}

void MControl::setCtrlBackgoundTxr(platform::TexturePtr txr, bool autoDisposeTxr) {
    invalidate(INVALIDATION_FLAG_MYBACKGROUND);
    // An image already in place is kept and given the new texture. Any other background is
    // discarded, as is an image when the texture is null.
    if (auto* image = dynamic_cast<platform::Image*>(_backgroundCtrl.get()); image && txr) {
        image->setTexture(std::move(txr));
        return;
    }
    discard(_backgroundCtrl);
    if (txr) {
        _backgroundCtrl = std::make_shared<MyImageEx>(std::move(txr), autoDisposeTxr);
        addChildAt(_backgroundCtrl, 0);
    }
}

void MControl::setCtrlBackgroundAlpha(double value, double dur) {
    // Written as a negated comparison so that NaN is turned away together with negative values.
    if (!_backgroundCtrl || !(value >= 0))
        return;
    if (auto* movable = dynamic_cast<ICanMove*>(_backgroundCtrl.get()); movable && dur > 0)
        movable->moveTo(dur, NoValue, NoValue, value, value > 0);
    else
        _backgroundCtrl->setAlpha(value);
}

void MControl::clean() {
    // Done first, because cleanOrDiscard() may let go of the title's background.
    if (_backgroundTitle)
        _backgroundTitle->removeEventListeners(platform::TouchEvent::Type, this);
    cleanOrDiscard(_backgroundCtrl);
    cleanOrDiscard(_backgroundTitle);
    if (auto* cleanable = dynamic_cast<baselib::ICanClean*>(_titleDso.get()))
        cleanable->clean();
    _touchTitleAux->reset();
    m_titleDraging = false;
    // With the height at 0, contentTop() is 0 as well, so a subclass has to set it again when it
    // rebuilds the title.
    _backgroundTitleHeight = 0;
    _title.clear();
    ScrollBarHost::clean();
}

// A part that can be cleaned stays in the window for reuse; one that cannot is given up.
void MControl::cleanOrDiscard(DisplayObjectPtr& part) {
    if (auto* cleanable = dynamic_cast<baselib::ICanClean*>(part.get()))
        cleanable->clean();
    else
        discard(part);
}

// Children are recognised by address. A part that is not there is null and so matches no child.
int MControl::getChildLayoutZorder(const DisplayObject& child) const {
    if (&child == _backgroundCtrl.get())
        return UIZORDER_BKG;
    if (&child == _container.get())
        return UIZORDER_CONTAINER;
    if (&child == _backgroundTitle.get())
        return UIZORDER_TITLE_BKG;
    if (&child == _titleDso.get())
        return UIZORDER_TITLE_LABEL;
    return &child == _vertScrollBar.get() || &child == _horzScrollBar.get() ? UIZORDER_SCROLLBAR
                                                                            : OtherChildRank;
}

void MControl::layoutBackground() {
    fill(_backgroundCtrl.get(), width(), height());
    fill(_backgroundTitle.get(), width(), _backgroundTitleHeight);
    layoutTitle();
}

void MControl::layoutTitle() {
    // The title gets the left half of the strip: in a window 600 wide with a title height of 40,
    // that is 300 × 40.
    fill(_titleDso.get(), width() / 2, _backgroundTitleHeight);
    showTitle();
}

void MControl::onTouchTitleBackground(platform::TouchEvent& event) {
    const auto* touch = event.getTouch(_backgroundTitle.get());
    if (!touch || !(m_titleDragable || m_titleDraging))
        return;
    const QPointF point = touch->global;
    if (touch->phase == TouchPhase::Began) {
        _touchTitleAux->beginEx(point.x(), point.y(), this, 0, 0);
        // Taken once at the press and handed to each onDragTitle() call, so the handler has a
        // fixed starting rectangle even after it has moved the window.
        m_dragOrigin = {x(), y(), width(), height()};
        m_titleDraging = true;
    }
    // A touch that began before dragging was allowed, or before clean(), has no start to measure
    // from, so its later phases are ignored.
    if (!m_titleDraging)
        return;

    event.stopImmediatePropagation();
    if (touch->phase == TouchPhase::Began) {
        onDragTitle("began", 0, 0, m_dragOrigin);
    } else if (touch->phase == TouchPhase::Moved) {
        _touchTitleAux->moveEx(point.x(), point.y());
        onDragTitle("moved", _touchTitleAux->dx(), _touchTitleAux->dy(), m_dragOrigin);
    } else if (touch->phase == TouchPhase::Ended) {
        // Cleared before the handler runs, so titleDraging() is already false there and the
        // handler can change titleDragable without the warning.
        m_titleDraging = false;
        _touchTitleAux->doneEx(point.x(), point.y());
        onDragTitle("ended", _touchTitleAux->dx(), _touchTitleAux->dy(), m_dragOrigin);
    }
}

} // namespace toolkit
