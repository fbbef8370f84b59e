/*
 * Fills a row in two steps. setdata() cleans the row and at once shows the title, the top marker
 * and the counters; create() shows these again, starts loading the pictures and starts a delay,
 * after which the category line appears. The place of that line follows from the number of lines
 * the title takes. Cleaning stops the delay, so the row can go back to its pool or take another
 * article.
 */
#include "coursehome/news/CSLMKuang.h"

#include "media/pictures/CLDIcon.h"
#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "model/parenting/CPreviewData.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

using media::CLoadFile;
using model::CMacro;
using shell::CQApp;
using toolkit::CPosUtil;

namespace {

constexpr int LowerLineDelay = 1000;

// In base units. Lines are set a little close, so that three of them leave room for the category.
constexpr int LineHeight = 30;
constexpr int MaxLines = 3;

std::shared_ptr<platform::TextField> makeTitle() {
    auto format = CMacro::TEXTFORMAT_26();
    format.horizontalAlign = format.verticalAlign = platform::Align::Start;
    // The leading is the difference between 30 scaled units and the measured height of one
    // character. At a scale of 1 and a measured height of 36 it is -6, which pulls the lines
    // together.
    format.leading = LineHeight * CPosUtil::mainscale - platform::TextField::measure("云", format).height();
    return std::make_shared<platform::TextField>(0, 0, QString(), format);
}

} // namespace

CSLMKuang::CSLMKuang()
    : ArticleView({162, 162}, makeTitle()), maskstr(CMacro::HOME_BTN05), m_frame(add<toolkit::MyImageEx>()),
      m_topMarker(add<toolkit::MyImageEx>()), m_lowerLine(add<platform::Container>()),
      m_categoryIcon(m_lowerLine->add<media::CLDIcon>(30, 30)),
      m_categoryName(
          m_lowerLine->add<toolkit::MyLabelEx>(0, 0, QString(), model::CFMacro::TEXTFORMAT_24_4())),
      m_newBadge(m_lowerLine->add<toolkit::MyImageEx>()) {
    m_frame->setTouchable(false);
    m_topMarker->setTouchable(false);
    m_categoryName->setHorizontalAlign(platform::Align::Start);
}

void CSLMKuang::setdata(model::PreviewPtr article) {
    // Cleaning comes before the new article is stored, so onClean() still sees the old one, and a
    // delay begun for the old one cannot end during the new one.
    clean();
    m_article = std::move(article);
    initcreate();
}

QString CSLMKuang::getid() const {
    return m_article ? m_article->id : QString();
}

QString CSLMKuang::statisticsType() const {
    return CQApp::second_typeid;
}

void CSLMKuang::initcreate() {
    if (!m_article)
        return;
    m_frame->setTexture(CQApp::texture(maskstr));
    m_frame->setScale9Grid(CMacro::DEFAULT_SCALE91_BAR);
    m_topMarker->setTexture(CQApp::texture(CMacro::BABYUI_ICON_SETTOP));
    m_topMarker->setVisible(m_article->bTop);
    m_newBadge->setTexture(CQApp::texture(CMacro::BABYUI_ICON_YUER_NEW));
    m_newBadge->setVisible(m_article->isnew);
    m_categoryName->setText(m_article->typename_);
    m_title->setText(m_article->title);
    // A reused row may still show this line from its last article. It stays hidden until the delay
    // of the next create() ends.
    m_lowerLine->setVisible(false);
    showCounters();
    draw();
}

void CSLMKuang::onCreate() {
    if (!m_article)
        return;
    initcreate();
    m_picture->loadres(m_article->thumb, CLoadFile::saveName("yeht"));
    m_categoryIcon->loadres(m_article->typepic, CLoadFile::saveName("yehticon", ".png"));
    m_lowerLineDelay.start(LowerLineDelay, [this] { showLowerLine(); });
}

void CSLMKuang::onClean() {
    ArticleView::onClean();
    // Without this the delay could end in a row that is already clean, and show its emptied
    // category line.
    m_lowerLineDelay.stop();
    m_categoryIcon->clean();
    m_categoryName->clean();
    for (const auto& image : {m_frame, m_topMarker, m_newBadge})
        image->clean();
}

void CSLMKuang::draw() {
    CPosUtil::setPos(m_pictureHolder, 32, 18);
    CPosUtil::setPos(m_frame, 31, 17, 164, 164);
    CPosUtil::setPos(m_title, 225, 18, 380, 100);
    CPosUtil::setPos(m_topMarker, 32, 18, 38, 24);
    placeCounters(147, 203);
}

int CSLMKuang::titleHeight() const {
    const int lines = std::min(static_cast<int>(m_title->lines().size()), MaxLines);
    const auto length = m_title->text().size();
    // A text under 25 characters that reports three lines or more is judged by its length instead:
    // 20 characters give 2 * 30 = 60 and 8 give 30, while 40 characters in four lines are held to
    // 90.
    if (lines == MaxLines && length < 25)
        return (length < 12 ? 1 : 2) * LineHeight;
    return lines * LineHeight;
}

void CSLMKuang::showLowerLine() {
    // The whole container moves down by the title's height, so the positions below are those for a
    // title of no height. After two lines the icon's 28 comes to lie at 60 + 28 = 88.
    CPosUtil::setPos(m_lowerLine, 0, titleHeight());
    CPosUtil::setPos(m_categoryIcon, 225, 28);
    CPosUtil::setPos(m_categoryName, 266, 18, 150, 50);
    CPosUtil::setPos(m_newBadge, 366, 18, 89, 56);
    m_lowerLine->setVisible(true);
}

CMSLMKuang::ItemPtr CMSLMKuang::getKuang() {
    auto row = ItemPool::getKuang();
    row->bused = true;
    return row;
}

void CMSLMKuang::freekuang(ItemPtr row) {
    row->bused = false;
    ItemPool::freekuang(std::move(row));
}

} // namespace coursehome
