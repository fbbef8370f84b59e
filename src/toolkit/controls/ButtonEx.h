#pragma once

// A button of four states: a picture with an optional caption. It raises Triggered when a press ends on it,
// and FingerState when a press begins or is dragged away. Both bubble. Screens use MyButtonEx.

#include "platform/display/Container.h"
#include "platform/display/TextFormat.h"
#include "platform/display/Texture.h"

#include <array>

namespace platform {
class Image;
class TextField;
class TouchEvent;
} // namespace platform

namespace toolkit {

class ButtonEx : public platform::Container {
public:
    static constexpr const char* Triggered = "triggered";
    static constexpr const char* FingerState = "fingerstate";

    // How far a finger may stray from the button, in stage pixels, and still press it.
    static constexpr double MAX_DRAG_DIST = 50;

    explicit ButtonEx(platform::TexturePtr upState, const QString& text = {},
                      platform::TexturePtr downState = nullptr, platform::TexturePtr overState = nullptr,
                      platform::TexturePtr disabledState = nullptr);

    // "up", "down", "over" or "disabled"; any other text throws.
    QString state() const;
    void setState(const QString& state);

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    // The caption shrinks to fit its area, which is the whole button unless setTextBounds says otherwise.
    QString text() const;
    void setText(const QString& text);
    platform::TextFormat textFormat() const;
    void setTextFormat(const platform::TextFormat& format);
    const QRectF& textBounds() const { return _textBounds; }
    void setTextBounds(const QRectF& bounds);

    // A different up texture gives the button that texture's size, so size it afterwards.
    const platform::TexturePtr& upState() const { return m_textures[Up]; }
    virtual void setUpState(platform::TexturePtr texture);
    const platform::TexturePtr& downState() const { return m_textures[Down]; }
    void setDownState(platform::TexturePtr texture) { setStateTexture(Down, std::move(texture)); }
    const platform::TexturePtr& overState() const { return m_textures[Over]; }
    void setOverState(platform::TexturePtr texture) { setStateTexture(Over, std::move(texture)); }
    const platform::TexturePtr& disabledState() const { return m_textures[Disabled]; }
    void setDisabledState(platform::TexturePtr texture) { setStateTexture(Disabled, std::move(texture)); }

    // These resize the picture and the caption, and leave the button's own scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;

    // Back to the texture's natural size.
    void readjustSize();

    quint32 color() const;
    void setColor(quint32 color);
    bool textureSmoothing() const;
    void setTextureSmoothing(bool smoothing);
    const QRectF& scale9Grid() const;
    void setScale9Grid(const QRectF& grid);

    // For decorations that shrink with the button. Every call brings it to the front.
    platform::Container& overlay();

    // Forgets the caption and the textures; the button can be given new ones.
    void clean();
    void dispose() override;
    const platform::PropertyTable& properties() const override;

    bool useHandCursor = true;
    double scaleWhenDown;
    double scaleWhenOver = 1;
    double alphaWhenDown = 1;
    double alphaWhenDisabled;

private:
    enum State { Up, Down, Over, Disabled };

    void onTouch(platform::TouchEvent& event);
    void show(State state);
    void showTexture();
    void setStateTexture(State state, platform::TexturePtr texture);
    void resizeBody(const QSizeF& size);
    platform::TextField& label();
    void dropLabel();

    std::array<platform::TexturePtr, 4> m_textures;
    platform::ContainerPtr _contents;
    std::shared_ptr<platform::Image> _body;
    std::shared_ptr<platform::TextField> _textField;
    platform::ContainerPtr _overlay;
    QRectF _textBounds;
    QRectF _triggerBounds;
    State _state = Up;
    bool _enabled = true;
    bool m_ownTextBounds = false;
};

} // namespace toolkit
