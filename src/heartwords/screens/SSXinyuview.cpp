/*
 * Shows a randomly mixed card with a button to save it and one to edit it. Showing the screen, or
 * a refresh with changed templates while it is active, draws a new card from the shared model.
 * placeCard() then fits it to its background, either at full size or on the white frame. The edit
 * button sends the card now shown along with a bubbling event.
 */
#include "heartwords/screens/SSXinyuview.h"

#include "coursehome/topbars/CLiveTop.h"
#include "heartwords/screens/Geometry.h"
#include "heartwords/showcase/CPVShowCase.h"
#include "heartwords/templates/CXinyinData.h"
#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyButtonEx.h"

namespace heartwords {

using shell::CGlobalData;
using toolkit::CPosUtil;
using toolkit::MyButtonEx;

namespace {

constexpr int HeartWordsTab = 1;
constexpr int CommunityTab = 1;
constexpr quint32 PageColor = 0xF3F3F3;
constexpr quint32 CaptionColor = 0xFF5876;

// A square card lies a little smaller on a white frame.
constexpr int FrameRise = 950;
constexpr int FrameMargin = 10;
constexpr double PictureScale = 0.985;
constexpr double ColorScale = 0.98;

constexpr int ButtonRise = 250;

void dress(MyButtonEx& button, const QString& caption) {
    // Works on a copy, so the caption colour does not reach other users of this format.
    platform::TextFormat format = model::CFMacro::TEXTFORMAT_30();
    format.color = CaptionColor;
    button.setUpState(shell::CQApp::texture(model::CMacro::BABYUI_XINYU01));
    button.setText(caption);
    button.setTextFormat(format);
}

void placeButton(MyButtonEx& button, int left) {
    CPosUtil::setPos(&button, left, 0, 189, 56);
    // Replaces the y of 0 set above, since the height of the buttons is measured from the bottom.
    button.setY(aboveBottom(ButtonRise));
}

} // namespace

void SSXinyuview::initialize() {
    CMControl7::initialize();
    m_bkquad->setColor(PageColor);
    bToplimit = true;
    m_livetop = _mainLayer->add<coursehome::CLiveTop>(HeartWordsTab);
    m_livetop->setNindex(HeartWordsTab);
    createTopSP();
    createBottomBar(CommunityTab);

    m_frame = _container->add<platform::Quad>(CardWidth, CardWidth);
    m_showcase = _container->add<CPVShowCase>();
    m_showcase->init();
    // Stays hidden until there is a card to show.
    m_showcase->setVisible(false);

    m_btnsave = _mainLayer->add<MyButtonEx>();
    m_btnedit = _mainLayer->add<MyButtonEx>();
    m_btnsave->addEventListener(MyButtonEx::Triggered, this, [this] { m_showcase->dosave(); });
    m_btnedit->addEventListener(MyButtonEx::Triggered, this, &SSXinyuview::onEdit);
    CGlobalData::g_functions.add(this, &SSXinyuview::refresh);
}

void SSXinyuview::addedToStageHandler() {
    CMControl7::addedToStageHandler();
    m_livetop->create();
    m_showcase->create();
    // Must precede showRandomCard(), because a square card takes its y from the frame.
    m_frame->setY(aboveBottom(FrameRise));
    showRandomCard();
    dress(*m_btnsave, "保存");
    dress(*m_btnedit, "编辑");
    invalidate(FlagSkin);
}

void SSXinyuview::removedFromStageHandler() {
    m_livetop->clean();
    m_btnsave->clean();
    m_btnedit->clean();
    m_showcase->clean();
    CMControl7::removedFromStageHandler();
}

void SSXinyuview::draw() {
    CMControl7::draw();
    CPosUtil::setPos(m_livetop, 0, coursehome::CLiveTop::top());
    m_livetop->draw();
    placeButton(*m_btnsave, 114);
    placeButton(*m_btnedit, 337);
}

// The dirty flag is the editor's to clear.
void SSXinyuview::refresh() {
    // An inactive screen can skip this, as it picks a card anyway when it is next shown.
    if (isActivity() && CGlobalData::g_xinyudata->bDirty)
        showRandomCard();
}

void SSXinyuview::showRandomCard() {
    const CXinyinData& templates = *CGlobalData::g_xinyudata;
    const auto card = templates.IsInited() ? templates.getmixdata() : std::nullopt;
    // Without templates or a possible mix, whatever is on screen stays.
    if (!card)
        return;
    m_showcase->setdata(*card);
    // Relies on a mixed card having a background, which is not checked here.
    placeCard(*card->bk);
}

void SSXinyuview::placeCard(const XyElement& background) {
    m_showcase->setVisible(true);
    m_showcase->draw();
    if (background.makesTallCard()) {
        m_showcase->setPosition(0, 0);
        // The card before may have been a square one, which left the showcase scaled down.
        m_showcase->setScale(1);
        return;
    }
    m_showcase->setPosition(5 * CPosUtil::scalex, m_frame->y() + FrameMargin);
    // A plain colour is shrunk slightly more than a picture, to 0.98 against 0.985.
    m_showcase->setScale(background.type == CXinyinData::TYPE_ELEMENT_QUAD ? ColorScale : PictureScale);
}

void SSXinyuview::onEdit() {
    // Before the first card there is nothing to edit, so the tap has no effect.
    if (const auto card = m_showcase->getdata())
        dispatchEventWith("edit", true, QVariant::fromValue(*card));
}

} // namespace heartwords
