/*
 * Shows one tag as a label over a highlight picture, with a badge on top. setEntries() keeps the
 * name and sets the badge's visibility, onCreate() supplies textures and text and then has draw()
 * place the parts, and setBselect() switches highlight and text colour together.
 */
#include "heartwords/rows/CTagItem.h"

#include "baselib/text/CStrUtil.h"
#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace heartwords {

using model::CMacro;
using shell::CQApp;
using toolkit::CPosUtil;

namespace {

constexpr int Width = 106;
constexpr int LongestName = 4;
constexpr quint32 PlainColor = 0x565656;
constexpr quint32 SelectedColor = 0xFFFFFF;
// Stretching happens in the middle, x from 62 to 122 and y from 25 to 26, so the highlight's
// corners keep their shape.
constexpr QRectF HighlightGrid{62, 25, 60, 1};

} // namespace

CTagItem::CTagItem()
    : PickerRow({Width, 34}), m_bk(add<toolkit::MyImageEx>()),
      m_title(add<toolkit::MyLabelEx>(0, 0, QString(), model::CFMacro::TEXTFORMAT_24())),
      m_new(add<toolkit::MyImageEx>()) {
    m_title->setHorizontalAlign(platform::Align::Center);

    // A shortened name is wider than the tag at full size.
    m_title->setWordWrap(false);
    m_title->setAutoScale(true);
    addTapTarget(*m_title);
    // Hides the highlight and sets the plain colour before the first selection.
    CTagItem::setBselect(false);
}

void CTagItem::setEntries(std::span<const XyTag> tags) {
    // Needs at least one tag.
    m_strtitle = tags.front().name;
    m_new->setVisible(tags.front().newflag);
    if (bcreate())
        onCreate();
}

void CTagItem::setBselect(bool selected) {
    PickerRow::setBselect(selected);
    m_bk->setVisible(selected);
    m_title->setColor(selected ? SelectedColor : PlainColor);
}

void CTagItem::onCreate() {
    m_bk->setTexture(CQApp::texture(CMacro::BABYUI_XINYU02));
    m_bk->setScale9Grid(HighlightGrid);
    m_new->setTexture(CQApp::texture(CMacro::BABYUI_XINYU_NEW));
    m_title->setText(baselib::CStrUtil::getEllipsisLast(m_strtitle, LongestName));
    draw();
}

void CTagItem::onClean() {
    m_bk->clean();
    m_new->clean();
    m_title->clean();
}

void CTagItem::draw() {
    CPosUtil::setPos(m_bk, 0, 0, Width, 35);
    CPosUtil::setPos(m_title, 0, 0, Width, 29);
    // The negative y puts the badge directly above the row, from -30 to 0.
    CPosUtil::setPos(m_new, 52, -30, 47, 30);
}

} // namespace heartwords
