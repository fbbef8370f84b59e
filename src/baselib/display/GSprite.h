#pragma once

// A container that wraps a skin, and takes the skin's place, position and name in the display tree.

#include "platform/display/Container.h"

namespace baselib {

class GSprite : public platform::Container {
public:
    GSprite();

    // Makes a sprite with its first skin. A constructor could not: the skin's parent must own the sprite.
    template <class Sprite = GSprite>
    static std::shared_ptr<Sprite> wrap(platform::DisplayObjectPtr skin, bool replace = true) {
        auto sprite = std::make_shared<Sprite>();
        sprite->setContent(std::move(skin), replace);
        return sprite;
    }

    const platform::DisplayObjectPtr& content() const { return m_content; }

    // The skin may be an object, a picture or a class. Without `replace` it is kept but not shown.
    void setContent(platform::DisplayObjectPtr skin, bool replace = true);
    void setContent(const QImage& picture, bool replace = true);

    template <class Skin>
    void setContent(bool replace = true) {
        setContent(std::make_shared<Skin>(), replace);
    }

    void setSkin(platform::DisplayObjectPtr skin) { setContent(std::move(skin), replaceSkin); }

    // Changes the field alone, not the display.
    void assignContent(platform::DisplayObjectPtr content) { m_content = std::move(content); }

    // Acts once: destroys a sprite that is its content, and leaves its parent.
    virtual void destory();
    bool destoryed() const { return m_destoryed; }

    // What setSkin passes as `replace`.
    bool replaceSkin = true;
    bool destoryWhenRemove = false;
    bool acceptContentPosition = true;

protected:
    // Runs the first time that the sprite comes on the stage.
    virtual void init() {}
    virtual void contentChanged() {}

private:
    void onFirstAdded();
    void onRemoved();
    void showSkin(const platform::DisplayObjectPtr& skin, bool takesItsPlace);

    platform::DisplayObjectPtr m_content;
    bool m_destoryed = false;
};

} // namespace baselib
