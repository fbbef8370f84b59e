/*
 * Copies one day's record into the labels of the achievement screen and puts the first baby's
 * photo and name beside it. init() has to run after each layout build, since it places a new photo
 * by the layout's own images. create() then fills the labels once, and again only after setdata()
 * or clean() has cleared the flag.
 */
#include "personal/achieve/CAchieveKuang_big.h"

#include "model/user/CUserInfo.h"
#include "personal/achieve/CBabyPhotoImage.h"
#include "personal/achieve/SSAchievement_big.h"
#include "shell/hubs/CGlobalData.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"

namespace personal {

namespace {

constexpr quint32 LinkColor = 0x036EB7;

} // namespace

void CAchieveKuang_big::init() {
    m_created = false;
    m_photo = std::make_shared<CBabyPhotoImage>();
    m_photo->setPosition(m_screen._imgbaby->x(), m_screen._imgbaby->y());
    platform::Container& layout = *m_screen._photomask->parent();
    // The photo must lie under the mask: with the mask at index 5 it takes 4, and the child that
    // was there and the mask move up by one.
    layout.addChildAt(m_photo, layout.getChildIndex(m_screen._photomask.get()) - 1);
}

void CAchieveKuang_big::setdata(const model::CAchieveItem& item) {
    clean();
    m_day = item;
}

void CAchieveKuang_big::create() {
    if (std::exchange(m_created, true))
        return;
    m_screen._txadddesc->setText(m_day.note);
    m_screen._txpercent->setText(m_day.activeness);
    m_screen._txlogin->setText(m_day.ndenglu);
    m_screen._txsound->setText(m_day.nsound);
    m_screen._txvideo->setText(m_day.nvideo);
    if (m_photo)
        showBaby();
}

void CAchieveKuang_big::showBaby() {
    const auto& babies = shell::CGlobalData::g_userinfo->ababy;
    if (babies.empty())
        return;
    m_photo->update();

    const QString& name = babies.front().babyname;
    toolkit::MyLabelEx& label = *m_screen._txbaby;
    platform::TextFormat format = label.format();
    // Style and colour are set in both cases, so a label that showed the underlined prompt turns
    // plain black once there is a name.
    format.italic = format.underline = name.isEmpty();
    format.color = name.isEmpty() ? LinkColor : 0x000000;
    label.setFormat(format);
    label.setText(name.isEmpty() ? "更新宝宝信息" : name);
}

} // namespace personal
