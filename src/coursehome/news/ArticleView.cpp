/*
 * Holds the common part of the article views: it creates the picture, counters and divider, takes
 * the title from the derived class, and handles taps. Derived classes load the picture and text
 * and call showCounters() once there is an article. The counters stay hidden until then and are
 * hidden again on cleaning, so a reused view does not show old numbers.
 */
#include "coursehome/news/ArticleView.h"

#include "coursehome/common/CPNButton.h"
#include "media/pictures/CLDImage.h"
#include "model/constants/CMacro.h"
#include "model/parenting/CPreviewData.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace coursehome {

using model::CMacro;
using shell::CQApp;
using toolkit::CPosUtil;

namespace {

// Indexes m_counters, so the order must match the constructor's list.
enum Counter { Reads, Favourites, Comments };

} // namespace

// The holder has to be initialised before the picture, which is added to it; the order of the
// members in the class ensures this.
ArticleView::ArticleView(const QSizeF& pictureSize, std::shared_ptr<platform::TextField> title)
    : m_pictureHolder(add<platform::Container>()),
      m_picture(m_pictureHolder->add<media::CLDImage>(pictureSize.width(), pictureSize.height(), 0xF9F9F9)),
      m_title(std::move(title)),
      m_counters{add<CPNButton>(CMacro::BABYUI_ICON_EYE, CMacro::BABYUI_ICON_EYE, "", 36, 26),
                 add<CPNButton>(CMacro::BABYUI_ICON_FAV, CMacro::BABYUI_ICON_FAV1, "", 29, 25),
                 add<CPNButton>(CMacro::BABYUI_ICON_MESSAGE1, CMacro::BABYUI_ICON_MESSAGE1, "", 34, 30)},
      m_divider(add<platform::Quad>(1, 1, 0xF2F2F2)) {
    addChildAt(m_title, 0);
    CPosUtil::setPos(m_picture, 0, 0, pictureSize.width(), pictureSize.height());
    for (const auto& counter : m_counters) {
        counter->enable(false);
        counter->setstate(false);
        counter->setVisible(false);
    }
    addEventListener(platform::TouchEvent::Type, this, &ArticleView::onTouch);
}

// Does nothing before creation, when the counters are still hidden.
void ArticleView::updatevalue() {
    if (m_bcreate)
        showCounters();
}

void ArticleView::showCounters() {
    if (!m_article)
        return;
    m_counters[Reads]->settext(QString::number(m_article->nread));
    m_counters[Favourites]->settext(QString::number(m_article->nfav));
    // Only this counter changes its state with the article; the others keep the false set in the
    // constructor.
    m_counters[Favourites]->setstate(m_article->bfav);
    m_counters[Comments]->settext(QString::number(m_article->nmsg));
    for (const auto& counter : m_counters) {
        counter->create();
        counter->setVisible(true);
    }
}

void ArticleView::placeCounters(int countersTop, int dividerTop) {
    // The counters start at x = 273, 389 and 505.
    for (int i = 0; i < std::ssize(m_counters); ++i)
        CPosUtil::setPos(m_counters[i], 273 + 116 * i, countersTop);
    CPosUtil::setPos(m_divider, 0, dividerTop, shell::CQGlobal::UI_WIDTH, 2);
}

void ArticleView::onClean() {
    m_picture->clean();
    for (const auto& counter : m_counters) {
        counter->clean();
        counter->setVisible(false);
    }
}

void ArticleView::onTouch(platform::TouchEvent& event) {
    if (!m_article || !(toolkit::isTap(event, m_picture.get()) || toolkit::isTap(event, m_title.get())))
        return;

    // Opening the page hands this view back to its pool.
    const auto article = m_article;
    // Set before the event bubbles, so that its listeners already find this article's values. The
    // local pointer keeps the article alive for the count sent afterwards, whatever has become of
    // m_article.
    CQApp::id = article->id;
    CQApp::isfav = article->bfav;
    bubble("webview", {{"url", article->link}});
    shell::CGlobalData::g_skcount->send(CQApp::first_Label, statisticsType(), article->id);
}

} // namespace coursehome
