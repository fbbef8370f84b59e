/*
 * Builds the cartoon download popup from a dimmed backdrop and a panel with title, episode tiles
 * and three buttons. Each button carries a function that makes its result, and a tap closes the
 * dialog with it. The tiles work apart from that: they queue downloads while the popup stays open.
 */
#include "coursepages/pickers/CSelectPartsdlg.h"

#include "coursepages/pickers/EpisodePager.h"
#include "model/constants/CFMacro.h"
#include "model/items/CCBaseData.h"
#include "platform/clock/Tween.h"
#include "platform/display/Quad.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursepages {

using shell::CQApp;
using toolkit::CPosUtil;

namespace {

// In base units.
constexpr double Width = 640;
// The background is drawn 40 units taller than this, 607 in all, and the slide stops with those 40
// below the screen's edge.
constexpr double PanelHeight = 567;
constexpr double PeekHeight = 91;
// The panel's lower corners lie below the screen.
constexpr double Overhang = 40;
// The close button is small, and alone in its corner.
constexpr double CloseTouchMargin = 25;

constexpr double SlideSeconds = 0.3;

} // namespace

CSelectPartsdlg::CSelectPartsdlg(Course course) : m_course(std::move(course)) {
    // Pop-ups lie outside the root, so this one takes the root's scale itself.
    setScale(CPosUtil::viewscalex);
    add<platform::Quad>(CPosUtil::getWidth(), CPosUtil::visibleHeight() + 1, 0x000000)->setAlpha(0.3);

    m_panel = add<Container>();
    const auto background = m_panel->add<toolkit::MyImageEx>(CQApp::texture("sharek"));
    background->setScale9Grid({48, 48, 24, 24});
    CPosUtil::setPos(background, 0, 0, Width, PanelHeight + Overhang);
    addTitle();
    CPosUtil::setPos(m_panel->add<CTileNavigator>(m_course), 0, 106);

    // The close button gives an invalid QVariant rather than an empty list, since the empty list
    // has a meaning of its own.
    addButton("selicon01", {585, 22, 31, 33}, [] { return QVariant(); })->setHitAreaExtra(CloseTouchMargin);
    addButton("selicon04", {42, 473, 257, 59}, [this] { return missingEpisodes(); });
    addButton("selicon04a", {341, 473, 257, 59}, [] { return QStringList(); });
}

void CSelectPartsdlg::addTitle() {
    CPosUtil::setPos(m_panel->add<toolkit::MyImageEx>(CQApp::texture("icon01")), 26, 25, 28, 29);
    const auto title =
        m_panel->add<toolkit::MyLabelEx>(0, 0, "点击集数下载", model::CFMacro::TEXTFORMAT_30());
    title->setColor(0xFE817F);
    CPosUtil::setPos(title, 62, 19, 190, 38);
    CPosUtil::setPos(m_panel->add<platform::Quad>(1, 1, 0xAAAAAA), 0, 77, Width, 1);
}

// The result function runs at the tap, not when the button is made, so the list of missing
// episodes reflects the download flags of that moment.
std::shared_ptr<toolkit::MyButtonEx> CSelectPartsdlg::addButton(const QString& textureName,
                                                                const QRectF& place,
                                                                std::function<QVariant()> result) {
    const auto button = m_panel->add<toolkit::MyButtonEx>(CQApp::texture(textureName));
    CPosUtil::setPos(button, place.x(), place.y(), place.width(), place.height());
    button->addEventListener(toolkit::ButtonEx::Triggered, this,
                             [this, result = std::move(result)] { closeDialog(result()); });
    return button;
}

// The panel starts with its top 91 units in view and rises until 567 are. With a visible height of
// 960 and a scale of 1, y runs from 869 to 393.
void CSelectPartsdlg::show() {
    const double bottom = CPosUtil::visibleHeight();
    m_panel->setY(bottom - PeekHeight * CPosUtil::mainscale);
    platform::Tween::run(m_panel.get(), SlideSeconds, {{"y", bottom - PanelHeight * CPosUtil::mainscale}});
}

// If every episode is downloaded the list is empty, which is the same result as that of the
// download centre button.
QStringList CSelectPartsdlg::missingEpisodes() const {
    QStringList ids;
    for (const auto& episode : m_course.episodes) {
        if (!episode->bis_download)
            ids << episode->id;
    }
    return ids;
}

} // namespace coursepages
