/*
 * Stretches one picture over the full width of the interface at a fixed height of 122 units,
 * setting its texture in onCreate() and cleaning it in onClean().
 */
#include "coursehome/tiles/CBottomPage.h"

#include "model/constants/CMacro.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

CBottomPage::CBottomPage() : m_picture(add<toolkit::MyImageEx>()) {
    // Its upper edge may reach over the last row.
    setTouchable(false);
}

void CBottomPage::onCreate() {
    m_picture->setTexture(shell::CQApp::texture(model::CMacro::BABYUI_COMMON_BOTTOM));
    draw();
}

void CBottomPage::onClean() {
    m_picture->clean();
}

void CBottomPage::draw() {
    toolkit::CPosUtil::setPos(m_picture, 0, 0, shell::CQGlobal::UI_WIDTH, Height);
}

} // namespace coursehome
