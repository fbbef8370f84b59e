#include "web/resident/CStaticWeb.h"

#include "web/resident/CStaticPage.h"
#include "web/resident/SSStaticWeb.h"

namespace web {

CStaticWeb::CStaticWeb(SSStaticWeb& screen) : PageOwner(screen), m_screen(screen) {}

CStaticWBCtrl& CStaticWeb::getParent() const {
    return m_screen.ctrl;
}

void CStaticWeb::init() {
    destory();
    createPage();
}

void CStaticWeb::destory() {
    destroyPage();
    getParent().clearurl();
    m_hide = true;
}

void CStaticWeb::setUrl(const QString& url) {
    init();
    current->setVisible(false);
    m_hide = false;
    oldrc.reset();
    current->loadURL(url);
}

void CStaticWeb::reload() {
    if (current)
        current->reload();
}

void CStaticWeb::sizeviewport(const QRectF& rect) {
    oldrc = rect;
    if (isInPlace())
        placeLater(rect);
    else
        bringIn(rect);
}

void CStaticWeb::show() {
    if (!current || !m_screen.stage())
        return;
    current->setVisible(true);
    if (oldrc)
        sizeviewport(*oldrc);
    else if (m_screen.isInit())
        getParent().updatemode(current->location());
}

void CStaticWeb::hide() {
    if (current)
        current->setVisible(false);
}

void CStaticWeb::onInited(const QString& route) {
    if (m_hide)
        return;
    m_screen.setinit(true);
    if (!m_screen.stage())
        return;
    getParent().updatemode(route.isEmpty() ? current->location() : route);
    current->setVisible(true);
    m_screen.dispatchEventWith(LoadFinished);
}

std::shared_ptr<IOperate> CStaticWeb::strategy() const {
    const CStaticPage* frame = getParent().view;
    return frame ? frame->getoperate() : nullptr;
}

} // namespace web
