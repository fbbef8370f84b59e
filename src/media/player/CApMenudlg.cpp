/*
 * Builds a popup from a dimming quad, a panel and one row of buttons. The mode buttons act at once
 * and leave the menu open: their listener clears the whole group and sets the mode, and the
 * touched button latches itself when the touch ends. The entry buttons, and a touch that ends on
 * the dimmed area, close the popup with a result instead.
 */
#include "media/player/CApMenudlg.h"

#include "media/player/CApButton.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace media {

using shell::CQApp;
using toolkit::CPosUtil;

namespace {

// In base units.
constexpr double PanelLeft = 228;
constexpr double PanelTop = 106;
constexpr double ColumnPitch = 75;

void placeInColumn(CPosUtil::Target button, int column) {
    // Column 4 starts at 228 + 31 + 300 = 559 and ends at 595, inside the panel's right edge at
    // 625.
    CPosUtil::setPos(button, PanelLeft + 31 + column * ColumnPitch,
                     PanelTop + shell::CQGlobal::SYSTEM_BAR + 38, 36, 32);
}

} // namespace

CApMenudlg::CApMenudlg() {
    // A popup lies outside the root's scale. The width's factor serves both axes, as it does for the root.
    setScale(CPosUtil::viewscalex);

    auto* dim = add<platform::Quad>(CPosUtil::getWidth(), CPosUtil::visibleHeight() + 1, 0x000000).get();
    dim->setAlpha(0.3);
    dim->addEventListener(platform::TouchEvent::Type, this, [this, dim](platform::TouchEvent& event) {
        if (event.getTouch(dim, platform::TouchPhase::Ended))
            closeDialog(Nothing);
    });

    // Added after the dimming quad, so that the panel and the buttons that follow lie above it.
    CPosUtil::setPos(add<toolkit::MyImageEx>(CQApp::texture("menukuang")), PanelLeft,
                     PanelTop + shell::CQGlobal::SYSTEM_BAR, 397, 95);
    addModeButton("singlecircle", CSoundUtil::TYPE_MODE_ONE_LOOP, 0);
    addModeButton("randomplay", CSoundUtil::TYPE_MODE_RANDOM, 1);
    addModeButton("allcircle", CSoundUtil::TYPE_MODE_LOOP, 2);
    addEntry("info", Info, 3);
    addEntry("share", Share, 4);
}

void CApMenudlg::addModeButton(const QString& texture, CSoundUtil::Mode mode, int column) {
    const auto button = add<CApButton>(CQApp::texture(texture + "a"), CQApp::texture(texture + "b"));
    placeInColumn(button, column);
    // The mode in force opens latched, so touching its button changes nothing.
    button->setState(mode == CSoundUtil::instance().mode());
    button->addEventListener("triggered", this, [this, mode] {
        for (const auto& other : m_modeButtons)
            other->setState(false);
        CSoundUtil::instance().setMode(mode);
    });
    m_modeButtons.push_back(button);
}

void CApMenudlg::addEntry(const QString& texture, Result result, int column) {
    const auto button = add<toolkit::MyButtonEx>(CQApp::texture(texture + "a"));
    button->setDownState(CQApp::texture(texture + "b"));
    button->setHitAreaExtra(24);
    placeInColumn(button, column);
    button->addEventListener("triggered", this, [this, result] { closeDialog(result); });
}

} // namespace media
