/*
 * Keeps a picture element over a coloured quad and feeds it from a loader of its own, a ready
 * image or a ready texture. The stored address and the valid flag work together: a load stores the
 * address with the flag down and completion raises it, so that a repeated request can be skipped.
 * On completion the picture passes through the optional mask function, is shown and announced, and
 * draw lays the view out.
 */
#include "media/pictures/CLDImage.h"

#include "baselib/values/Numbers.h"
#include "baselib/values/WebAddress.h"
#include "media/pictures/CLoadFile.h"
#include "platform/display/Quad.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

#include <cmath>

namespace media {

using toolkit::CPosUtil;
using toolkit::MyImageEx;

namespace {

constexpr double PlaceholderWidth = 140;
constexpr double PlaceholderHeight = 107;
constexpr double PlaceholderAlpha = 0.1;
constexpr quint32 Untinted = 0xFFFFFF;

} // namespace

CLDImage::CLDImage(double w, double h, quint32 color, bool bdefualt, MaskFunction tdmask)
    : m_background(add<platform::Quad>(1, 1, color)), m_image(add<MyImageEx>(nullptr, true)),
      m_loader(std::make_shared<CLoadFile>()), m_maskFunction(std::move(tdmask)) {
    m_background->setVisible(false);
    m_image->setColor(color);
    // A 256 by 256 cover gets the placeholder it asks for, a 120 by 120 tile does not.
    if (bdefualt && w >= PlaceholderWidth && h >= PlaceholderHeight) {
        m_placeholder = add<MyImageEx>(nullptr, false);
        m_placeholder->setVisible(false);
        m_placeholder->setAlpha(PlaceholderAlpha);

        // Callers listen for taps on the picture element, which lies beneath.
        m_placeholder->setTouchable(false);
    }
    m_loader->addEventListener(platform::Event::Complete, this, &CLDImage::onLoaded);
}

void CLDImage::setWidth(double width) {
    m_nwidth = baselib::toInt(width);
    draw();
}

void CLDImage::setHeight(double height) {
    m_nheight = baselib::toInt(height);
    draw();
}

void CLDImage::draw() {
    // With only one side set so far there is nothing to lay out, so width and height may arrive in
    // either order.
    if (m_nwidth <= 0 || m_nheight <= 0)
        return;
    m_background->setVisible(!hasPicture());
    CPosUtil::setPos(m_background, 0, 0, m_nwidth, m_nheight);
    CPosUtil::setPos(m_image, 0, 0, m_nwidth - 1, m_nheight - 1);
    // Centred on whole units: in a view of 200 by 150 the placeholder lies at 30, 21, since 21.5
    // is rounded down.
    CPosUtil::setPos(m_placeholder, std::floor((m_nwidth - PlaceholderWidth) / 2),
                     std::floor((m_nheight - PlaceholderHeight) / 2), PlaceholderWidth, PlaceholderHeight);

    // The children are placed in base units and the view is scaled back to its size. The background alone is
    // the measure, since a placeholder may reach outside a small view.
    setScaleX(m_nwidth / m_background->width());
    setScaleY(m_nheight / m_background->height());
}

void CLDImage::loadres(const QString& url, const QString& savefile) {
    // A picture that arrived after clean() belongs to whatever the view was used for before.
    if (m_valid && m_url.isEmpty() && !m_loader->url().isEmpty())
        clean();
    if (m_valid && url == m_url)
        return;
    m_url = url;
    // The flag stays down if the load fails, so a later request for the same address is tried
    // again.
    m_valid = false;
    if (m_placeholder && !hasPicture()) {
        m_placeholder->setTexture(shell::CQApp::texture("pic01"));
        m_placeholder->setVisible(true);
    }

    // An empty address loads nothing, but the load before it must not arrive either.
    m_loader->cancel();
    m_loader->loadpic(url, savefile);
    draw();
}

void CLDImage::loadfile(const QString& path, bool bskipcheck) {
    if (!bskipcheck && m_valid && path == m_url)
        return;
    clean();
    if (baselib::isWebAddress(path)) {
        loadres(path);
        return;
    }
    m_loader->loadfile1(path);
    m_url = path;
    draw();
}

void CLDImage::loadclass(const QImage& bitmap) {
    // A null bitmap takes down the placeholder and raises the event, but leaves the picture, the
    // flag and a running load alone.
    hidePlaceholder();
    if (!bitmap.isNull()) {
        // Cancelling also empties the loader's address, by which loadres tells a picture set here
        // from one that arrived after clean().
        m_loader->cancel();
        showPicture(bitmap);
        m_valid = true;
    }
    dispatchEventWith(ExchangeImage);
    draw();
}

void CLDImage::loadTexture(const platform::TexturePtr& texture) {
    clean();
    m_loader->cancel();
    hidePlaceholder();
    m_image->setTexture(texture);
    m_image->setColor(Untinted);
    m_background->setVisible(false);
    draw();
}

void CLDImage::create() {
    if (m_loader->bitmapData.isNull())
        return;
    showPicture(m_loader->bitmapData);
    draw();
}

void CLDImage::clean() {
    // The loader is left alone: its bitmap remains for create(), and a load still running can
    // complete afterwards.
    m_image->clean();
    m_image->setTexture(nullptr);
    reset();
}

void CLDImage::reset() {
    m_url.clear();
    m_valid = false;
}

void CLDImage::setImage(std::shared_ptr<MyImageEx> image) {
    if (image)
        std::exchange(m_image, std::move(image))->dispose();
}

void CLDImage::dispose() {
    m_loader->cancel();
    m_loader->bitmapData = {};
    Container::dispose();
}

bool CLDImage::hasPicture() const {
    // The shared transparent texture counts as no picture, so the background and the placeholder
    // may still show.
    return m_image->texture() && m_image->texture() != platform::Texture::transparent();
}

void CLDImage::showPicture(const QImage& picture) {
    // Not setSource, which would drop a picture that arrives while the window is minimised.
    m_image->setTexture(platform::Texture::fromImage(picture));
    // The constructor tinted the element with the background colour, which would discolour a real
    // picture.
    m_image->setColor(Untinted);
    m_image->setAlpha(1);
}

void CLDImage::hidePlaceholder() {
    if (!m_placeholder)
        return;
    m_placeholder->clean();
    m_placeholder->setVisible(false);
}

void CLDImage::onLoaded() {
    hidePlaceholder();
    // A reference, so that a masked picture replaces the loader's own bitmap: create() then shows
    // it again without another run of the function, and the event reports its size.
    QImage& picture = m_loader->bitmapData;
    if (m_maskFunction) {
        if (QImage masked = m_maskFunction(picture); !masked.isNull())
            picture = std::move(masked);
    }
    showPicture(picture);
    m_valid = true;
    bubble(ExchangeImage, {{"w", picture.width()}, {"h", picture.height()}});
    draw();
}

} // namespace media
