/*
 * Shows the large form of an article, with a wide rounded picture, a one-line title below it and
 * the counters under that. Creation fills it from m_article and fades the picture in, while
 * cleaning empties it for the next use.
 */
#include "coursehome/news/CJXFrame.h"

#include "baselib/text/CStrUtil.h"
#include "coursehome/common/Effects.h"
#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "model/constants/CFMacro.h"
#include "model/parenting/CPreviewData.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

using toolkit::CPosUtil;

namespace {

constexpr QSizeF PictureSize{584, 327};
constexpr double CornerRadius = 20;
constexpr int TitleLength = 18;
constexpr int FadeTime = 800;

} // namespace

CJXFrame::CJXFrame()
    : ArticleView(PictureSize,
                  std::make_shared<toolkit::MyLabelEx>(0, 0, QString(), model::CFMacro::TEXTFORMAT_26())) {
    // A little inside the picture, which stops a unit short of its view.
    static const auto clip = roundedClip(PictureSize - QSizeF(1, 1), CornerRadius);
    m_pictureHolder->setMask(clip);
    m_title->setWordWrap(false);
}

void CJXFrame::onCreate() {
    // Without an article the empty picture frame is hidden; the early return below then leaves the
    // title and counters unset.
    m_pictureHolder->setVisible(m_article != nullptr);
    draw();
    if (!m_article)
        return;
    m_picture->loadres(m_article->thumb, media::CLoadFile::saveName("jx"));
    m_title->setText(baselib::CStrUtil::getEllipsisLast(m_article->title, TitleLength));
    showCounters();
    fadeIn(*m_picture, FadeTime);
}

void CJXFrame::onClean() {
    ArticleView::onClean();
    // The base class cleans only the picture and the counters, so the old title would otherwise
    // remain in a view created without an article.
    m_title->setText({});
}

void CJXFrame::draw() {
    CPosUtil::setPos(m_pictureHolder, 24, 0);
    CPosUtil::setPos(m_title, 36, 350, 525, 35);
    placeCounters(395, 437);
}

} // namespace coursehome
