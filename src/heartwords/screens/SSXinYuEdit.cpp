/*
 * Joins the card canvas, the tabs and the picker panel. A tab sets the panel's title and mode, and
 * a pick comes back as an event that onPick() passes to the canvas as a colour or as a card with a
 * single part. A background also decides the shape, from which showPanel() derives the place and
 * height of the panel and the place of the canvas. Saving hides the controls while a dialog asks,
 * and the answer brings them back.
 */
#include "heartwords/screens/SSXinYuEdit.h"

#include "heartwords/picker/CXinYuEditView.h"
#include "heartwords/screens/CXinyuSavedlg.h"
#include "heartwords/screens/Geometry.h"
#include "heartwords/showcase/CEdShowCase.h"
#include "heartwords/templates/CXinyinData.h"
#include "platform/clock/Tween.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/scrolling/Taps.h"

namespace heartwords {

using baselib::toInt;
using platform::TouchEvent;
using shell::CGlobalData;
using shell::CQGlobal;
using toolkit::CPosUtil;
using toolkit::MyLabelEx;

namespace {

constexpr quint32 PlainColor = 0x565656;
constexpr quint32 AccentColor = 0xFF5876;

// In base units: the header and the bottom bar, and how much of a square card the panel leaves free.
constexpr int BarHeight = 88;
constexpr int SquareRoom = 612;

constexpr int TabLabelDrop = 57;
constexpr int TallListHeight = 652;
constexpr double SlideSeconds = 0.3;

int barTop() {
    return aboveBottom(BarHeight);
}

// Where a square card begins, and where the panel below it does.
int viewtop() {
    // With both scales at 1 a square card begins at 88 and the panel at 88 + 612 = 700.
    return toInt(BarHeight * CPosUtil::scalex * CPosUtil::viewscalex);
}

int editposy() {
    return toInt(viewtop() + SquareRoom * CPosUtil::scalex);
}

} // namespace

LAYOUT_MEMBERS(SSXinYuEdit, toolkit::CMControl7, _btnback, _btnsave, _txwords, _txbackground, _txpaster,
               _imgbar, _hline)

void SSXinYuEdit::initialize() {
    CMControl7::initialize();
    m_bkquad->setColor(0xFFFFFF);

    m_xinyueditview = _mainLayer->add<CXinYuEditView>();
    m_xinyueditview->setVisible(false);
    // Waits at the bar's top, from where the first showPanel() slides it up.
    m_xinyueditview->setY(barTop());
    m_xinyueditview->addEventListener(CXinYuEditView::Close, this, &SSXinYuEdit::onPanelClosed);
    m_xinyueditview->addEventListener(toolkit::MyEventTypes::GENERAL_DATA_UPDATED, this,
                                      &SSXinYuEdit::onPick);

    m_showcase = _container->add<CEdShowCase>();
    m_showcase->init();
    m_bk = _container->add<platform::Quad>(1, 1, AccentColor);
    CGlobalData::g_functions.add(this, &SSXinYuEdit::refresh);
}

void SSXinYuEdit::addedToStageHandler() {
    CMControl7::addedToStageHandler();
    // The layout must be shown first, as the steps below use its bar, buttons and labels.
    showLayout("xinyunbk", _panelLayer);
    placeBar();

    _btnback->setHitAreaExtra(40);
    _btnback->addEventListener(toolkit::MyButtonEx::Triggered, this, [this] { bubble("back"); });
    _btnsave->setHitAreaExtra(35);
    _btnsave->addEventListener(TouchEvent::Type, this, [this](TouchEvent& event) {
        if (toolkit::isTap(event, _btnsave.get()))
            askToSave();
    });
    listenToTab(_txwords, CXinyinData::TYPE_TEXT);
    listenToTab(_txbackground, CXinyinData::TYPE_BACKGROUND);
    listenToTab(_txpaster, CXinyinData::TYPE_SPRITE);

    // The screen opens on the sentences, with the panel already up.
    chooseTab(*_txwords, CXinyinData::TYPE_TEXT);
    m_showcase->create();
}

void SSXinYuEdit::removedFromStageHandler() {
    // The pointer is weak, so a dialog that has already gone is simply skipped.
    if (const auto dialog = m_saveDialog.lock())
        dialog->closeDialog();
    m_showcase->clean();
    releaseLayout();
    CMControl7::removedFromStageHandler();
}

void SSXinYuEdit::draw() {
    CMControl7::draw();
    CPosUtil::setPos(m_bk, 0, 0, CQGlobal::UI_WIDTH, CQGlobal::SYSTEM_BAR);
}

void SSXinYuEdit::setparam(const XyCard& ob) {
    // The sentence's colour is read next and the background decides the shape, so a card without
    // either is ignored. A sticker may be missing.
    if (!m_showcase || !ob.bk || !ob.txt)
        return;
    m_showcase->restart(ob.txt->color);
    // Puts the panel back down, so that setshowcase() slides it up afresh for the new card.
    m_xinyueditview->setY(barTop());
    setshowcase(ob);
}

void SSXinYuEdit::refresh() {
    CXinyinData& templates = *CGlobalData::g_xinyudata;
    // Leaving early keeps the dirty flag set, so a later call can still pick up the change.
    if (!isActivity() || !templates.bDirty || !templates.IsInited())
        return;
    // A card already on the canvas is kept, and a mixed one is chosen just for an empty canvas.
    if (!m_showcase->getdata())
        setshowcase(templates.getmixdata().value_or(XyCard{}));
    m_xinyueditview->update();
    templates.setDirty(false);
}

void SSXinYuEdit::setshowcase(const XyCard& parts) {
    m_showcase->setdata(parts);
    // A new sentence or sticker alone leaves the shape and the panel as they are.
    if (!parts.bk)
        return;
    m_typemode = parts.bk->makesTallCard() ? Shape::Tall : Shape::Square;
    showPanel();
}

void SSXinYuEdit::onPick(platform::Event& event) {
    const QVariant data = event.field("data");
    switch (event.field("type").toInt()) {
    case CXinyinData::TYPE_TEXT_COLOR: return m_showcase->modifycolor(data.toUInt());
    case CXinyinData::TYPE_TEXT: return setshowcase({.txt = data.value<XyElement>()});
    case CXinyinData::TYPE_BACKGROUND: return setshowcase({.bk = data.value<XyElement>()});
    case CXinyinData::TYPE_SPRITE: return setshowcase({.sp = data.value<XyElement>()});
    }
}

// The layout lies above the top of the screen, so the bar must be that much taller to reach the bottom.
void SSXinYuEdit::placeBar() {
    _imgbar->setY(barTop());
    // With a visible height of 1000, the bar's top at 912 and the layout at -50, the height is
    // 1000 + 50 - 912 + 1 = 139. The bar then runs from 862 to 1001 on screen, one unit past the
    // bottom.
    _imgbar->setHeight(CPosUtil::visibleHeight() - m_layout->y() - barTop() + 1);
    _hline->setY(barTop());
    for (const Label& label : {_txwords, _txbackground, _txpaster})
        label->setY(barTop() + TabLabelDrop);
}

void SSXinYuEdit::listenToTab(const Label& label, int mode) {
    label->setHitAreaExtra(20);
    // The listener holds a plain pointer to the label. A shared one would make the label own
    // itself through its own listener.
    label->addEventListener(TouchEvent::Type, this, [this, tab = label.get(), mode](TouchEvent& event) {
        if (toolkit::isTap(event, tab))
            chooseTab(*tab, mode);
    });
}

void SSXinYuEdit::chooseTab(const MyLabelEx& label, int mode) {
    m_xinyueditview->settitle(label.text(), mode);
    // Also brings back a panel that the user has closed.
    showPanel();
    markTab(&label);
}

// A null pointer matches no label and so leaves every tab plain.
void SSXinYuEdit::markTab(const MyLabelEx* marked) {
    for (const Label& label : {_txwords, _txbackground, _txpaster})
        label->setColor(label.get() == marked ? AccentColor : PlainColor);
}

void SSXinYuEdit::showPanel() {
    const bool tall = m_typemode == Shape::Tall;
    m_xinyueditview->setVisible(true);
    m_xinyueditview->setClosable(tall);
    // Below a square card the list fills what is left above the bar. At scale 1 and a visible
    // height of 1136 that is 1048 - 700 = 348.
    m_xinyueditview->setheightwithoutbar(tall ? TallListHeight : barTop() - editposy());
    slidePanel(tall ? aboveBottom(BarHeight + CXinYuEditView::viewheight()) : editposy(), "easeInBack");
    m_showcase->setPosition(0, tall ? 0 : viewtop());
    m_showcase->draw();
}

void SSXinYuEdit::slidePanel(int y, const QString& transition) {
    // A slide still running would go on pulling the panel to its old target, so it is stopped even
    // when the panel is already in place.
    platform::AnimationClock::shared().removeTweens(m_xinyueditview.get());
    if (m_xinyueditview->y() != y)
        platform::Tween::run(m_xinyueditview.get(), SlideSeconds, {{"y", y}}, transition);
}

// Below a square card there is nothing that the panel could uncover.
void SSXinYuEdit::onPanelClosed() {
    if (m_typemode == Shape::Square)
        return;
    // The panel stays visible and just slides down to the bar, so no tab counts as open until one
    // is tapped.
    markTab(nullptr);
    slidePanel(barTop(), "easeOut");
}

void SSXinYuEdit::askToSave() {
    m_showcase->beforedosave();
    m_saveDialog = CXinyuSavedlg::showDLG(*_panelLayer, platform::guard(this, [this](const QVariant& result) {
        // The controls return whatever the answer was, before the card is saved.
        showControls(true);
        if (result.toString() == CXinyuSavedlg::Save)
            m_showcase->dosave();
    }));
    showControls(false);
}

// Hides the controls one by one, because the layer that holds the layout also holds the save
// dialog. The back and save buttons are not among them.
void SSXinYuEdit::showControls(bool shown) {
    const platform::DisplayObjectPtr controls[] = {m_xinyueditview, _imgbar,       _hline,
                                                   _txwords,        _txbackground, _txpaster};
    for (const auto& control : controls)
        control->setVisible(shown);
}

} // namespace heartwords
