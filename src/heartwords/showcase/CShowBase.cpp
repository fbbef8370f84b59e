/*
 * Keeps one card and shows it: setdata() stores the parts it accepts and passes each to the method
 * that updates its view, and create() shows the stored sentence and background again. A save runs
 * from dosave() to saveWhenComplete(), which looks again on a timer until no picture is awaited or
 * its patience is used up. Then save() renders the canvas once and gives that image to both the
 * album and the upload. init() must come first, since the other methods use the views it makes.
 */
#include "heartwords/showcase/CShowBase.h"

#include "dialogs/notices/CInfomation.h"
#include "dialogs/notices/CToast.h"
#include "dialogs/photo/CCameraSave.h"
#include "heartwords/requests/CSKXinYu.h"
#include "heartwords/showcase/Pictures.h"
#include "heartwords/units/CFontUtil.h"
#include "media/pictures/CLoadFile.h"
#include "model/constants/CFMacro.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/root/CMain.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace heartwords {

using dialogs::CCameraSave;
using toolkit::CPosUtil;

namespace {

constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Black = 0x000000;
constexpr double Leading = 20;

// How often a save looks for its pictures, and for how long.
constexpr int LookInterval = 100;
constexpr int LongestWait = 20000;

// The boxes in which the sentence is centred.
constexpr QRectF TallLabel{143, 581, CFontUtil::LineWidth, 722};
constexpr QRectF SquareLabel{143, 0, CFontUtil::LineWidth, 1142};

bool isPicture(const XyElement& background) {
    return background.type == CXinyinData::TYPE_ELEMENT_IMAGE;
}

// A view keeps its picture until the next one arrives, but a card must never be saved with the previous one.
void dropOtherPicture(media::CLDImage& view, const QString& url) {
    // Comparing addresses spares a picture that is merely shown again.
    if (view.url() != url)
        view.clean();
}

void reportAlbum(const QString& answer) {
    // Any answer other than Saved is itself the message to show.
    dialogs::CToast::show(shell::CMain::instance(),
                          answer == CCameraSave::Saved ? QString("图片已保存到相册！") : answer);
}

} // namespace

void CShowBase::init() {
    platform::TextFormat format = model::CFMacro::TEXTFROMAT_30_6();
    format.leading = Leading;

    // Added from back to front: the colour, the background picture, the sentence and the sticker.
    m_quad = add<platform::Quad>(CardWidth, TallCardHeight, White);
    m_background = add<media::CLDImage>(CardWidth, TallCardHeight, White);
    m_background->setVisible(false);
    m_text = add<toolkit::MyLabelEx>(TallLabel.width(), TallLabel.height(), QString(), format);
    m_sprite = add<media::CLDImage>(0, 0);
}

void CShowBase::create() {
    if (m_card.txt)
        showSentence();
    if (m_card.bk)
        showBackground();
}

void CShowBase::clean() {
    // A save that is still waiting ends first, or its timer could go on to save a canvas whose
    // pictures have been released. The card itself stays for the next create().
    stopWaiting();
    releasePicture(*m_background);
    releasePicture(*m_sprite);
    m_text->setText({});
}

void CShowBase::setdata(const XyCard& parts) {
    const auto& [bk, sp, txt] = parts;
    // The first sentence is taken even if it is empty. After that, an empty or unchanged text is
    // passed over as a whole, so its id, colour and place are not taken either.
    if (txt && (!m_card.txt || (!txt->text.isEmpty() && txt->text != m_card.txt->text))) {
        m_card.txt = txt;
        showSentence();
    }
    if (sp) {
        m_card.sp = sp;
        showSticker();
    }
    // Only a picture with the same address as the present picture is passed over. Colours have no
    // address to compare, so a colour is taken each time.
    if (bk && !(m_card.bk && isPicture(*bk) && isPicture(*m_card.bk) && bk->burl == m_card.bk->burl)) {
        m_card.bk = bk;
        showBackground();
    }
}

std::optional<XyCard> CShowBase::getdata() const {
    return m_card.bk && m_card.txt ? std::optional(m_card) : std::nullopt;
}

quint32 CShowBase::textcolor() const {
    return m_card.txt ? m_card.txt->color : White;
}

void CShowBase::showSentence() {
    m_text->setText(m_card.txt->text);
    colorLabel(textcolor());
}

void CShowBase::colorLabel(quint32 color) {
    m_text->setColor(color);
    // Only exact white gets the black shadow; 0xFFFFFE already gets the white one.
    m_text->setShadow(platform::Shadow{.color = color == White ? Black : White});
}

void CShowBase::showSticker() {
    dropOtherPicture(*m_sprite, m_card.sp->burl);
    loadPicture(*m_sprite, m_card.sp->burl, "xysp");
}

void CShowBase::showBackground() {
    const bool picture = isPicture(*m_card.bk);
    dropOtherPicture(*m_background, m_card.bk->burl);
    if (picture)
        m_background->loadres(m_card.bk->burl, media::CLoadFile::saveName("xybk"));
    else
        m_quad->setColor(m_card.bk->value);
    // One of the two views shows at a time, so a colour is not hidden behind an earlier picture.
    m_background->setVisible(picture);
    m_quad->setVisible(!picture);
}

void CShowBase::draw() {
    if (!m_card.bk)
        return;

    // The view draws its picture one unit smaller than itself.
    if (isPicture(*m_card.bk))
        m_background->setSize(CardWidth + 1, m_card.bk->h);
    else
        m_quad->setSize(CardWidth, CardWidth);
    // A background height of 2436 selects the tall box. A height of 1125, or the 0 of a colour,
    // selects the square one.
    placeLabel(m_card.bk->makesTallCard());
}

void CShowBase::placeLabel(bool tall) {
    const QRectF& box = tall ? TallLabel : SquareLabel;
    CPosUtil::setPos_def(m_text, box.x(), box.y(), box.width(), box.height());
}

void CShowBase::dosave() {
    // Comes before the canvas is drawn, so that an editor can put its selection frame away first.
    beforedosave();
    // save() and sendupload() read the background and the sentence without a check and rely on
    // this one.
    if (getdata())
        saveWhenComplete(LongestWait);
}

void CShowBase::saveWhenComplete(int patience) {
    // Patience falls by 100 with each look, so from 20000 there are at most 200 waits. After that
    // the card is saved with whatever has arrived.
    if (patience <= 0 || (!awaitsPicture(*m_background) && !awaitsPicture(*m_sprite))) {
        stopWaiting();
        save();
        return;
    }
    // The popup opens with the first wait only, so a card that is already complete is saved
    // without it.
    if (!m_wait)
        m_wait = dialogs::CInfomation::showWait();
    m_nextLook.start(LookInterval, [this, patience] { saveWhenComplete(patience - LookInterval); });
}

void CShowBase::stopWaiting() {
    m_nextLook.stop();
    // The member is emptied before the popup closes, so a repeated call finds nothing left to
    // close.
    if (const auto popup = std::exchange(m_wait, nullptr))
        popup->closeDialog(1);
}

void CShowBase::save() {
    const bool square = !m_card.bk->makesTallCard();
    const QImage picture = render(square);
    CCameraSave::getinstance().savepicwithbitmapdata(picture, reportAlbum);
    sendupload(square, picture);
}

// As wide as the display, whatever the canvas's own scale. A square card loses its last row, which a
// background picture does not cover.
QImage CShowBase::render(bool square) const {
    const int width = platform::Stage::current().stageWidth();
    // On a display 750 wide the scale is 750 / 1125, or two thirds. A tall card then becomes 750
    // by 1624, and a square one 750 by 749 after the cut.
    const QImage picture = drawToBitmap(static_cast<double>(width) / CardWidth,
                                        QRectF(0, 0, CardWidth, square ? CardWidth : TallCardHeight));
    return square ? picture.copy(0, 0, width, width - 1) : picture;
}

UploadParameters CShowBase::uploadParameters() const {
    return {{"color", QString::number(textcolor())}};
}

void CShowBase::sendupload(bool square, const QImage& picture) {
    // The size sent is in card units, not in the pixels of the picture. A card without a sticker
    // sends an empty id for it.
    shell::CGlobalData::g_skxinyu->upload(picture, m_card.bk->id, m_card.sp ? m_card.sp->id : QString(),
                                          m_card.txt->id, CardWidth, square ? CardWidth : TallCardHeight,
                                          uploadParameters());
    // This popup is kept in CQApp and not in m_wait, so stopWaiting() does not close it.
    shell::CQApp::wait = dialogs::CInfomation::showWait();
}

} // namespace heartwords
