/*
 * Shows one loaded picture stretched over the size given at construction. loadres hands the
 * address to the view's own loader, whose Complete event runs create, and create turns the
 * loader's bitmap into a texture and places the element again.
 */
#include "media/pictures/CLDIcon.h"

#include "media/pictures/CLoadFile.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace media {

CLDIcon::CLDIcon(double w, double h)
    : m_size(w, h), m_image(add<toolkit::MyImageEx>(nullptr, true)), m_loader(std::make_shared<CLoadFile>()) {
    m_loader->addEventListener(platform::Event::Complete, this, &CLDIcon::create);
    draw();
}

void CLDIcon::loadres(const QString& url, const QString& savefile) {
    m_url = url;
    m_loader->loadpic(url, savefile);
}

void CLDIcon::create() {
    // Without a decoded bitmap the texture stays as it is and only the placement is renewed.
    if (!m_loader->bitmapData.isNull())
        m_image->setTexture(platform::Texture::fromImage(m_loader->bitmapData));
    draw();
}

void CLDIcon::clean() {
    m_image->clean();
}

void CLDIcon::draw() {
    toolkit::CPosUtil::setPos(m_image, 0, 0, m_size.width(), m_size.height());
}

void CLDIcon::setWidth(double width) {
    draw();
    Container::setWidth(width);
}

void CLDIcon::setHeight(double height) {
    draw();
    Container::setHeight(height);
}

void CLDIcon::dispose() {
    m_loader->cancel();
    m_loader->bitmapData = {};
    Container::dispose();
}

} // namespace media
