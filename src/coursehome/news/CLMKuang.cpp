/*
 * Shows one day of the feed as a date, a large featured article and a row for each later one.
 * setdata() only stores the group and borrows rows from their pool, so h() is right before
 * anything is built; create() and updatevalue() then fill the rows. Row k stands for article k + 1
 * throughout, as article 0 is the featured one.
 */
#include "coursehome/news/CLMKuang.h"

#include "coursehome/news/CJXFrame.h"
#include "coursehome/news/CSLMKuang.h"
#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "model/parenting/CPreviewData.h"
#include "platform/display/Quad.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

using toolkit::CPosUtil;

namespace {

constexpr int RowsTop = 77 + CJXFrame::getheight();

} // namespace

CLMKuang::CLMKuang() {
    CPosUtil::setPos(add<platform::Quad>(1, 1, 0xFFF5F3), 0, 0, shell::CQGlobal::UI_WIDTH, 60);
    m_date = add<toolkit::MyLabelEx>(0, 0, QString(), model::CFMacro::TEXTFORMAT_18());
    m_date->setColor(0xFF5876);
    m_featured = add<CJXFrame>();
}

void CLMKuang::setdata(model::PreviewGroupPtr group) {
    freekuang();
    m_group = std::move(group);
    for (size_t i = 1; m_group && i < m_group->pGroup.size(); ++i) {
        const auto row = m_rows.emplace_back(CMSLMKuang::instance().getKuang());
        row->maskstr = model::CMacro::HOME_BTN05GREY;
        row->setVisible(true);
        addChild(row);
    }
}

QString CLMKuang::getid() const {
    return m_group ? m_group->getid() : QString();
}

int CLMKuang::h() const {
    // Counts the borrowed rows, so the height holds from setdata() on. A day of three articles has
    // two rows: 517 + 2 * 200 = 917.
    return RowsTop + CSLMKuang::Height * static_cast<int>(m_rows.size());
}

void CLMKuang::freekuang() {
    CMSLMKuang::instance().recycle(m_rows);
}

void CLMKuang::onCreate() {
    if (!m_group)
        return;
    m_date->setText(m_group->date);
    m_featured->setdata(m_group->pGroup.empty() ? nullptr : m_group->pGroup.front());
    m_featured->create();
    showRows();
}

void CLMKuang::onClean() {
    m_date->clean();
    m_featured->clean();
    for (const auto& row : m_rows)
        row->clean();
}

void CLMKuang::updatevalue() {
    if (!m_bcreate || !m_group)
        return;
    showRows();
    m_featured->updatevalue();
}

void CLMKuang::showRows() {
    // The second bound keeps the index inside the group's list, should that now be shorter than
    // when the rows were taken. A row's setdata() cleans it, so create() must follow to bring its
    // pictures back.
    for (size_t k = 0; k < m_rows.size() && k + 1 < m_group->pGroup.size(); ++k) {
        m_rows[k]->setdata(m_group->pGroup[k + 1]);
        m_rows[k]->create();
    }
    draw();
}

void CLMKuang::draw() {
    CPosUtil::setPos(m_date, 225, 16, 190, 26);
    CPosUtil::setPos(m_featured, 0, 82);
    for (int k = 0; k < std::ssize(m_rows); ++k)
        CPosUtil::setPos(m_rows[k], 0, RowsTop + CSLMKuang::Height * k);
}

void CMLMKuang::freekuang(ItemPtr group) {
    // The rows go back first; a pooled group would otherwise withhold them from other groups.
    group->freekuang();
    ItemPool::freekuang(std::move(group));
}

} // namespace coursehome
