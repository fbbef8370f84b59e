/*
 * Two flags, one for set up once and one for currently built, let create(), clean() and
 * initialize() be called repeatedly while the subclass's hooks run only on a real change. An
 * optional background is rendered to a texture at construction, but the image that shows it exists
 * only between joining and leaving the stage.
 */
#include "toolkit/views/UScreen.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace toolkit {

UScreen::UScreen(const platform::DisplayObjectPtr& bk, int w, int h) {
    if (!bk)
        return;
    QImage ground = platform::bitmap::transparent({w, h});
    ground.fill(Qt::white);
    m_backgroundTexture = generateTexture(*bk, std::move(ground));
}

void UScreen::initialize() {
    // The flag is set before the hooks run, so a nested call from onInitialize() returns at once.
    if (std::exchange(binit, true))
        return;
    Screen::initialize();
    onInitialize();
}

void UScreen::create() {
    if (std::exchange(m_bcreate, true))
        return;
    if (!binit)
        initialize();
    onCreate();
}

void UScreen::clean() {
    if (std::exchange(m_bcreate, false))
        onClean();
}

void UScreen::disposed() {
    dispose();
    // Clearing the flag directly makes a later clean() do nothing.
    m_bcreate = false;
}

void UScreen::setOwner(platform::Navigator* owner) {
    Screen::setOwner(owner);
    owner ? onActive() : onDeactive();
}

// isNull() needs both width and height to be 0, so a flat rectangle with some width still counts.
// A place ending at y 200 meets a window starting at 200.
bool UScreen::meets(const QRectF& place, const QRectF& window) {
    return !place.isNull() &&
           std::max(place.left(), window.left()) <= std::min(place.right(), window.right()) &&
           std::max(place.top(), window.top()) <= std::min(place.bottom(), window.bottom());
}

platform::TexturePtr UScreen::generateTexture(const DisplayObject& bk, QImage szbd) {
    const QRectF region = szbd.rect();
    platform::bitmap::draw(szbd, region, bk.drawToBitmap(1, region));
    return platform::Texture::fromImage(szbd);
}

void UScreen::addedToStageHandler() {
    Screen::addedToStageHandler();
    if (!m_backgroundTexture || m_backgroundImage)
        return;
    const auto& stage = platform::Stage::current();
    setSize(stage.stageWidth(), stage.stageHeight());
    m_backgroundImage = std::make_shared<platform::Image>(m_backgroundTexture);
    addChildAt(m_backgroundImage, 0);
}

void UScreen::removedFromStageHandler() {
    Screen::removedFromStageHandler();
    removeChild(std::exchange(m_backgroundImage, nullptr), true);
}

} // namespace toolkit
