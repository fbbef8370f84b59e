/*
 * Puts a sprite around a skin and lets it stand where the skin stood. setContent swaps the field,
 * takes out the earlier skin and leaves the placing to showSkin. Two stage listeners, set in the
 * constructor, run init() once and, on request, destroy the sprite when it leaves the stage.
 */
#include "baselib/display/GSprite.h"

#include "platform/display/Image.h"

namespace baselib {

using platform::DisplayObjectPtr;
using platform::Event;

GSprite::GSprite() {
    addEventListener(Event::AddedToStage, this, &GSprite::onFirstAdded);
    addEventListener(Event::RemovedFromStage, this, &GSprite::onRemoved);
}

void GSprite::setContent(DisplayObjectPtr skin, bool replace) {
    if (skin == m_content)
        return;
    const DisplayObjectPtr earlier = std::exchange(m_content, skin);
    removeChild(earlier);
    // Only a skin that follows an empty content hands over its place and position; later ones
    // appear where the sprite already is.
    if (replace && skin)
        showSkin(skin, earlier == nullptr);
    contentChanged();
}

void GSprite::setContent(const QImage& picture, bool replace) {
    setContent(std::make_shared<platform::Image>(platform::Texture::fromImage(picture)), replace);
}

void GSprite::destory() {
    // Set before the teardown, so that a call that comes back here meanwhile returns at once.
    if (std::exchange(m_destoryed, true))
        return;
    const auto self = platform::sharedFrom(this);
    if (auto* sprite = dynamic_cast<GSprite*>(m_content.get()))
        sprite->destory();
    removeEventListener(Event::AddedToStage, this, &GSprite::onFirstAdded);
    removeEventListener(Event::RemovedFromStage, this, &GSprite::onRemoved);
    removeFromParent();
}

void GSprite::onFirstAdded() {
    removeEventListener(Event::AddedToStage, this, &GSprite::onFirstAdded);
    init();
}

void GSprite::onRemoved() {
    if (destoryWhenRemove)
        destory();
}

void GSprite::showSkin(const DisplayObjectPtr& skin, bool takesItsPlace) {
    // Parent and index are read before addChild gives the skin a new parent. From children a,
    // skin, b the index is 1; the skin leaves a, b, and the sprite goes in at 1 between them.
    Container* const place = takesItsPlace && skin->parent() != this ? skin->parent() : nullptr;
    const int index = place ? place->getChildIndex(skin.get()) : 0;
    if (acceptContentPosition) {
        if (takesItsPlace)
            setPosition(skin->x(), skin->y());
        skin->setPosition(0, 0);
    }
    addChild(skin);
    setName(skin->name());
    if (place)
        place->addChildAt(platform::sharedFrom(this), index);
}

} // namespace baselib
