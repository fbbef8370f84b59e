/*
 * Stores a sentence and shows it shortened on a label whose colour follows the selection.
 */
#include "heartwords/rows/CLabelItem.h"

#include "baselib/text/CStrUtil.h"
#include "model/constants/CFMacro.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace heartwords {
namespace {

constexpr int Height = 26;
constexpr int LongestLine = 22;
constexpr quint32 PlainColor = 0xAAAAAA;
constexpr quint32 SelectedColor = 0xFF5876;

} // namespace

CLabelItem::CLabelItem()
    : PickerRow({ContentWidth, Height}),
      m_title(add<toolkit::MyLabelEx>(0, 0, QString(), model::CFMacro::TEXTFORMAT_20())) {
    m_title->setHorizontalAlign(platform::Align::Start);
    toolkit::CPosUtil::setPos(m_title, 0, 0, ContentWidth, Height);
    addTapTarget(*m_title);
    // The stored flag is already false, but the label still needs its plain colour.
    CLabelItem::setBselect(false);
}

void CLabelItem::setEntries(std::span<const QString> titles) {
    // Needs at least one title, since front() of an empty span is undefined.
    m_strtitle = titles.front();
    // Before creation the text is merely kept, and onCreate() shows it. A live row given another
    // sentence shows it at once.
    if (bcreate())
        onCreate();
}

void CLabelItem::setBselect(bool selected) {
    PickerRow::setBselect(selected);
    m_title->setColor(selected ? SelectedColor : PlainColor);
}

void CLabelItem::onCreate() {
    m_title->setText(baselib::CStrUtil::getEllipsisLast(m_strtitle, LongestLine));
}

void CLabelItem::onClean() {
    m_title->clean();
    setBselect(false);
}

} // namespace heartwords
