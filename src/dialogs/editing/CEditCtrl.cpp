/*
 * Runs two buttons as a bar and turns their presses into events for the list that owns it. create
 * dresses the buttons and adds the listeners, and clean takes the listeners off again. The
 * select-all state lives here, and its caption follows it through setAllSelected.
 */
#include "dialogs/editing/CEditCtrl.h"

#include "baselib/tween/CTweenUtil.h"
#include "model/constants/CFMacro.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace dialogs {

using namespace toolkit;
using shell::CQApp;

namespace {

constexpr const char* SelectCaption = "全  选";
constexpr const char* DeleteCaption = "删  除";

void dress(MyButtonEx& button, const QString& caption) {
    button.setUpState(CQApp::texture("downicon03"));
    button.setText(caption);
    button.setTextFormat(model::CFMacro::TEXTFROMAT_30_5());
}

} // namespace

CEditCtrl::CEditCtrl()
    : m_selectButton(add<MyButtonEx>(nullptr, SelectCaption)),
      m_deleteButton(add<MyButtonEx>(nullptr, DeleteCaption)) {}

void CEditCtrl::create() {
    // The constructor gives the buttons no texture; they get one here.
    dress(*m_deleteButton, DeleteCaption);
    setAllSelected(false);
    m_selectButton->addEventListener(ButtonEx::Triggered, this, &CEditCtrl::onSelectAll);
    m_deleteButton->addEventListener(ButtonEx::Triggered, this, [this] { dispatchEventWith(DeleteAll); });
}

void CEditCtrl::clean() {
    for (const auto& button : {m_selectButton, m_deleteButton}) {
        button->clean();
        button->removeEventListenersOf(this);
    }
}

void CEditCtrl::draw() {
    CPosUtil::setPos(m_selectButton, 24, 12, 256, 58);
    CPosUtil::setPos(m_deleteButton, 345, 12, 256, 58);
}

void CEditCtrl::doShow() {
    // The bar's height is in base units and must be scaled first. With a visible height of 1000, a
    // scale of 1.5 and a bar of 85, the place is 1000 - 127.5 = 872.5, cut to 872.
    const double place =
        stage() ? std::trunc(CPosUtil::visibleHeight() - viewheight() * CPosUtil::scalex) : 0;
    setVisible(true);
    // Starts 100 below its final place and rises from there.
    setY(place + 100);
    baselib::CTweenUtil::to(this, 200, {{"y", place}});
    // Resets the state without an event, because SelectAll is sent only from onSelectAll.
    setAllSelected(false);
}

int CEditCtrl::viewheight() {
    return CQApp::bPhoneX() ? 135 : 85;
}

void CEditCtrl::setAllSelected(bool selected) {
    m_allSelected = selected;
    dress(*m_selectButton, selected ? "取消全选" : SelectCaption);
    draw();
}

void CEditCtrl::onSelectAll() {
    setAllSelected(!m_allSelected);
    bubble(SelectAll, {{"select", m_allSelected}});
}

} // namespace dialogs
