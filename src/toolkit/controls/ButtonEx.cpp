/*
 * Draws a picture whose texture, scale and alpha follow the button's state. The button holds
 * _contents, which in turn holds the picture, the caption and the overlay; only _contents is
 * scaled for a state, so the button's own scale stays its owner's. Touches, setState and
 * setEnabled all go through show(), which records the state and applies its look. setWidth,
 * setHeight and readjustSize go through resizeBody(), which keeps the caption's area in step with
 * the picture.
 */
#include "toolkit/controls/ButtonEx.h"

#include "platform/core/Property.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Cursor.h"

namespace toolkit {

using namespace platform;

namespace {

// In the order of the State enum, because state() and setState() convert by index.
constexpr std::array StateNames{"up", "down", "over", "disabled"};

// The up texture stands in for any state that has none, so it cannot be missing itself.
TexturePtr required(TexturePtr texture) {
    if (!texture)
        throw Error("Texture 'upState' cannot be null");
    return texture;
}

QSizeF sizeOf(const Texture& texture) {
    return {texture.width(), texture.height()};
}

} // namespace

// Without a texture of its own, the down state shows by shrinking to 0.9 and the disabled state by
// fading to 0.5.
ButtonEx::ButtonEx(TexturePtr upState, const QString& text, TexturePtr downState, TexturePtr overState,
                   TexturePtr disabledState)
    : scaleWhenDown(downState ? 1 : 0.9),
      alphaWhenDisabled(disabledState ? 1 : 0.5), m_textures{required(upState), downState, overState,
                                                             disabledState},
      _contents(add<Container>()), _body(_contents->add<Image>(upState)), _textBounds(_body->bounds()) {
    setTouchGroup(true);
    setText(text);
    addEventListener(TouchEvent::Type, this, &ButtonEx::onTouch);

    // A button that vanishes under the pointer never hears it leave.
    addEventListener(Event::RemovedFromStage, this, [this] {
        if (_state == Over || _state == Down)
            setHandCursor(false);
    });
}

void ButtonEx::onTouch(TouchEvent& event) {
    // Comes before the test of _enabled, so that a disabled button also gives up the hand cursor.
    setHandCursor(useHandCursor && _enabled && event.interactsWith(this));
    if (!_enabled)
        return;

    const Touch* touch = event.getTouch(this);
    if (!touch) {
        show(Up);
    } else if (touch->phase == TouchPhase::Hover) {
        show(Over);
    } else if (touch->phase == TouchPhase::Began && _state != Down) {
        // Measured before show(Down) shrinks the contents, and kept for the whole press. A button
        // of 100 by 40 at (200, 300) gets an area from (150, 250) to (350, 390).
        _triggerBounds =
            boundsIn(nullptr).adjusted(-MAX_DRAG_DIST, -MAX_DRAG_DIST, MAX_DRAG_DIST, MAX_DRAG_DIST);
        show(Down);
        dispatchEventWith(FingerState, true);
    } else if (touch->phase == TouchPhase::Moved) {
        // Leaving this area lifts the button and coming back presses it again, but only leaving
        // raises FingerState. A release outside finds the state Up, and so triggers nothing.
        const bool inside = containsPoint(_triggerBounds, touch->global);
        if (_state == Down && !inside) {
            show(Up);
            dispatchEventWith(FingerState, true);
        } else if (_state == Up && inside) {
            show(Down);
        }
    } else if (touch->phase == TouchPhase::Ended && _state == Down) {
        // The button is up before Triggered goes out, so a state that a listener sets is not
        // overwritten. A cancelled touch lifts the button without triggering it.
        show(Up);
        if (!touch->cancelled)
            dispatchEventWith(Triggered, true);
    }
}

QString ButtonEx::state() const {
    return StateNames[_state];
}

// Changes the look only: "disabled" set here leaves _enabled as it was, and touches still count.
void ButtonEx::setState(const QString& state) {
    const auto found = std::find(StateNames.begin(), StateNames.end(), state);
    if (found == StateNames.end())
        throw Error("Invalid button state: " + state);
    show(static_cast<State>(found - StateNames.begin()));
}

void ButtonEx::setEnabled(bool enabled) {
    // Without this, enabling a button that is already enabled would lift it in the middle of a
    // press.
    if (enabled == _enabled)
        return;
    _enabled = enabled;
    show(enabled ? Up : Disabled);
}

void ButtonEx::show(State state) {
    _state = state;
    const double scale = state == Down ? scaleWhenDown : state == Over ? scaleWhenOver : 1;
    _contents->setScale(scale);
    // Keeps the centre in place. At scale 0.9, a picture of 100 by 40 moves by (5, 2), half of
    // what it loses on each axis.
    _contents->setPosition((1 - scale) / 2 * _body->width(), (1 - scale) / 2 * _body->height());
    _contents->setAlpha(state == Down ? alphaWhenDown : state == Disabled ? alphaWhenDisabled : 1);
    showTexture();
}

void ButtonEx::showTexture() {
    const TexturePtr& texture = m_textures[_state] ? m_textures[_state] : m_textures[Up];
    if (texture == _body->texture())
        return;
    // The size is put back after the swap, so a state's texture is stretched to the button's
    // present size instead of changing it.
    const QSizeF size = _body->bounds().size();
    _body->setTexture(texture);
    _body->setSize(size.width(), size.height());
}

void ButtonEx::setUpState(TexturePtr texture) {
    // A null texture throws here, before anything has changed. The same texture again returns
    // early and so keeps a size set by the owner.
    if (required(texture) == m_textures[Up])
        return;
    setStateTexture(Up, texture);

    // An area that the owner has chosen for the caption is not this texture's to change.
    if (m_ownTextBounds)
        _body->setSize(texture->width(), texture->height());
    else
        resizeBody(sizeOf(*texture));
}

void ButtonEx::setStateTexture(State state, TexturePtr texture) {
    m_textures[state] = std::move(texture);
    showTexture();
}

QString ButtonEx::text() const {
    return _textField ? _textField->text() : QString();
}

void ButtonEx::setText(const QString& text) {
    // Clearing a caption that was never made does not create a label.
    if (text.isEmpty() && !_textField)
        return;
    label().setText(text);
    // The label is detached but kept, so its format is still there for the next text.
    if (text.isEmpty())
        _textField->removeFromParent();
    else if (!_textField->parent())
        _contents->addChild(_textField);
}

TextFormat ButtonEx::textFormat() const {
    return _textField ? _textField->format() : TextFormat{};
}

// Works before there is a caption: the label is made now, and setText attaches it once it has
// text.
void ButtonEx::setTextFormat(const TextFormat& format) {
    label().setFormat(format);
}

void ButtonEx::setTextBounds(const QRectF& bounds) {
    _textBounds = bounds;
    m_ownTextBounds = true;
    label();
}

// The caption's label, made on demand and fitted to its area.
TextField& ButtonEx::label() {
    if (!_textField) {
        _textField = std::make_shared<TextField>(_textBounds.width(), _textBounds.height());
        _textField->setTouchable(false);
        _textField->setAutoScale(true);
    }
    _textField->setSize(_textBounds.width(), _textBounds.height());
    _textField->setPosition(_textBounds.x(), _textBounds.y());
    return *_textField;
}

void ButtonEx::setWidth(double width) {
    resizeBody({width, _body->height()});
}

void ButtonEx::setHeight(double height) {
    resizeBody({_body->width(), height});
}

void ButtonEx::readjustSize() {
    if (_body->texture())
        resizeBody(sizeOf(*_body->texture()));
}

// A caption area of the owner's grows in proportion: (10, 10) with size 80 by 20, on a picture
// widened from 100 to 200, becomes (20, 10) with size 160 by 20. If the old size was empty there
// is no ratio to apply, and the area stays as it is.
void ButtonEx::resizeBody(const QSizeF& size) {
    const QSizeF before = _body->bounds().size();
    _body->setSize(size.width(), size.height());
    if (!m_ownTextBounds)
        _textBounds = {{0, 0}, _body->bounds().size()};
    else if (!before.isEmpty())
        _textBounds =
            QTransform::fromScale(_body->width() / before.width(), _body->height() / before.height())
                .mapRect(_textBounds);
    if (_textField)
        label();
}

quint32 ButtonEx::color() const {
    return _body->color();
}

void ButtonEx::setColor(quint32 color) {
    _body->setColor(color);
}

bool ButtonEx::textureSmoothing() const {
    return _body->smoothing();
}

void ButtonEx::setTextureSmoothing(bool smoothing) {
    _body->setSmoothing(smoothing);
}

const QRectF& ButtonEx::scale9Grid() const {
    return _body->scale9Grid();
}

void ButtonEx::setScale9Grid(const QRectF& grid) {
    _body->setScale9Grid(grid);
}

Container& ButtonEx::overlay() {
    if (!_overlay)
        _overlay = std::make_shared<Container>();
    _contents->addChild(_overlay);
    return *_overlay;
}

// The member is emptied first, so the next call of label() makes a new label. _textBounds
// survives.
void ButtonEx::dropLabel() {
    if (const auto label = std::exchange(_textField, nullptr)) {
        label->removeFromParent();
        label->dispose();
    }
}

// The textures are let go, not disposed.
void ButtonEx::clean() {
    dropLabel();
    m_textures = {};
    _body->setTexture(nullptr);
}

void ButtonEx::dispose() {
    clean();
    Container::dispose();
}

const PropertyTable& ButtonEx::properties() const {
    // Built once and shared by all buttons. setUpState is virtual, so a subclass's override also
    // serves the "upState" property.
    static const PropertyTable table(
        &Container::properties(),
        {
            property("upState", &ButtonEx::upState, &ButtonEx::setUpState),
            property("downState", &ButtonEx::downState, &ButtonEx::setDownState),
            property("overState", &ButtonEx::overState, &ButtonEx::setOverState),
            property("disabledState", &ButtonEx::disabledState, &ButtonEx::setDisabledState),
            property("enabled", &ButtonEx::enabled, &ButtonEx::setEnabled),
            property("text", &ButtonEx::text, &ButtonEx::setText),
            property("textFormat", &ButtonEx::textFormat, &ButtonEx::setTextFormat),
            property("color", &ButtonEx::color, &ButtonEx::setColor),
            property("scale9Grid", &ButtonEx::scale9Grid, &ButtonEx::setScale9Grid),
            property("scaleWhenDown", &ButtonEx::scaleWhenDown),
        });
    return table;
}

} // namespace toolkit
