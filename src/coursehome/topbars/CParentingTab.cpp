/*
 * Turns the category names of the global parenting data into a row of labels with one of them
 * highlighted. Initialising and creating both refresh the labels and then reselect, and setNindex
 * does the formats, layout, underline and scroll offset in one pass. A tap goes through the same
 * method before the selection is announced. Cleaning only empties the texts, so the labels and
 * their listeners serve again at the next create.
 */
#include "coursehome/topbars/CParentingTab.h"

#include "model/constants/CFMacro.h"
#include "model/parenting/CYEHTData.h"
#include "shell/hubs/CGlobalData.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

using model::CFMacro;
using toolkit::CPosUtil;

namespace {

constexpr int StripWidth = 640;
constexpr int StripHeight = 65;
constexpr int TabGap = 165;
constexpr quint32 HighlightColor = 0xFF5876;

// Where the selected tab's left edge comes to rest.
constexpr int RestingX = (StripWidth - 200) / 2;
constexpr int SlideTime = 300;

// Latin letters are narrow, so the one name that has some is measured by hand.
double tabWidth(const QString& name) {
    // Widths are estimated from the character count: a four-character name gets 20 + 30 * 4 = 140
    // units.
    return name.contains("DIY") ? 140 : 20 + 30 * name.size();
}

double underlineWidth(const QString& name) {
    return 20 + (name.contains("DIY") ? 90 : 25 * name.size()) + 3 * name.size();
}

} // namespace

CParentingTab::CParentingTab()
    : CHListBase(StripWidth, StripHeight, 0xFFFFFF, TabGap),
      m_underline(m_contain->add<platform::Quad>(1, 1, HighlightColor)) {
    setMask(platform::Mask::rectangle({{0, 0}, QSizeF(StripWidth, StripHeight) * CPosUtil::mainscale}));
}

void CParentingTab::onInitialize() {
    showNames();
}

void CParentingTab::onCreate() {
    showNames();
}

void CParentingTab::onClean() {
    for (size_t i = 0; i < m_aupstate.size(); ++i)
        label(i).setText({});
}

void CParentingTab::showNames() {
    const QStringList& names = shell::CGlobalData::g_yehtdata->m_artx;
    // The row only grows, so each label gets its tap listener once, however often the names are
    // refreshed.
    while (std::ssize(m_aupstate) < names.size()) {
        const auto tab = m_contain->add<toolkit::MyLabelEx>();
        tab->setWordWrap(false);
        tab->addEventListener(platform::TouchEvent::Type, this, &CParentingTab::onClick);
        m_aupstate.push_back(tab);
    }

    // Labels left over from a longer list stay, empty, and take no taps.
    for (int i = 0; i < std::ssize(m_aupstate); ++i) {
        // QStringList::value gives an empty string past the end of the list, which blanks the
        // surplus labels.
        label(i).setText(names.value(i));
        label(i).setTouchable(i < names.size());
    }
    // Keeps the selection across a refresh while its index still has a name; otherwise the first
    // tab takes over.
    setNindex(m_nindex < names.size() ? m_nindex : 0);
}

void CParentingTab::setNindex(int index) {
    if (index < 0 || index >= std::ssize(m_aupstate))
        return;
    m_nindex = index;
    for (size_t i = 0; i < m_aupstate.size(); ++i)
        label(i).setFormat(CFMacro::TEXTFORMAT_24_10());
    draw();

    auto& selected = label(index);
    selected.setFormat(CFMacro::TEXTFORMAT_28_10());
    selected.setColor(HighlightColor);

    const double scale = CPosUtil::mainscale;
    m_underline->setSize(underlineWidth(selected.text()) * scale, 2.5 * scale);
    // The underline takes its place from the selected label, so draw() must have laid out the
    // labels first.
    m_underline->setPosition(selected.x(), 60 * scale);
    // The first two tabs return the strip to its start. With a scale of 1, a third tab behind two
    // 140-unit names lies at 35 + 280 = 315, so the strip is sent to 220 - 315 = -95.
    slideTo(index <= 1 ? 0 : RestingX * scale - selected.x(), SlideTime);
}

void CParentingTab::draw() {
    double x = 35;
    for (size_t i = 0; i < m_aupstate.size(); ++i) {
        const double width = tabWidth(label(i).text());
        CPosUtil::setPos(m_aupstate[i], x, 19, width, 36);
        label(i).hitAreaExtraReset(20, 7, 20, 7);
        x += width;
    }
}

void CParentingTab::onClick(platform::TouchEvent& event) {
    const int index = tappedIndex(event, m_aupstate);
    if (index < 0 || label(index).text().isEmpty())
        return;
    setNindex(index);
    announceSelection();
}

toolkit::MyLabelEx& CParentingTab::label(size_t index) const {
    return static_cast<toolkit::MyLabelEx&>(*m_aupstate[index]);
}

} // namespace coursehome
