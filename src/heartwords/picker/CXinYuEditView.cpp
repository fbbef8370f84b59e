/*
 * Owns five lists for its whole life and lends them to one strategy at a time. settitle() chooses
 * the mode; update() then swaps the strategy if the mode has changed and otherwise only refreshes
 * it. The layout and the rows are built when the panel reaches the stage, so a title, mode or
 * close setting that comes earlier waits in a field and is applied there.
 */
#include "heartwords/picker/CXinYuEditView.h"

#include "heartwords/fontcolor/CEXFColorList.h"
#include "heartwords/lists/CLabelList.h"
#include "heartwords/lists/CQuadList.h"
#include "heartwords/lists/CTagList.h"
#include "heartwords/lists/CTileList.h"
#include "heartwords/picker/CBackGroudOperate.h"
#include "heartwords/picker/CSpriteOperate.h"
#include "heartwords/picker/CTextOperate.h"
#include "heartwords/templates/CXinyinData.h"
#include "shell/hubs/CGlobalData.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace heartwords {

using toolkit::CPosUtil;

namespace {

constexpr int ListTop = 135;
constexpr int TitleHeight = 136;
constexpr int TagsLeft = 40;
constexpr int ContentLeft = 255;
constexpr double CloseMargin = 20;

// In base units: just above the panel's top edge.
constexpr int PaletteTop = -81;

} // namespace

LAYOUT_MEMBERS(CXinYuEditView, toolkit::MControl7, _txtitle, _btnclose)

template <class List>
std::shared_ptr<List> CXinYuEditView::addList(const QString& name) {
    auto list = _panelLayer->add<List>();
    list->setName(name);
    list->dohide();
    // Hidden until a strategy shows it.
    return list;
}

// addList() uses only the base class's _panelLayer, which is ready before these members are
// initialised.
CXinYuEditView::CXinYuEditView()
    : taglist(addList<CTagList>("taglist")), labellist(addList<CLabelList>("labellist")),
      quadlist(addList<CQuadList>("quadlist")), tilelist(addList<CTileList>("tilelist")),
      excolorlist(addList<CEXFColorList>("excolorlist")), m_mode(CXinyinData::TYPE_TEXT) {}

std::array<IXinyuList*, 5> CXinYuEditView::arItem() const {
    return {taglist.get(), labellist.get(), quadlist.get(), tilelist.get(), excolorlist.get()};
}

IXinyuList* CXinYuEditView::getItem(const QString& name) const {
    for (IXinyuList* list : arItem()) {
        if (list->name() == name)
            return list;
    }
    return nullptr;
}

// Goes over the layer's children rather than a list of names, so a strategy need not remember
// where it listened.
void CXinYuEditView::removeListListenersOf(const platform::Object* owner) {
    for (const auto& list : _panelLayer->children())
        list->removeEventListenersOf(owner);
}

void CXinYuEditView::addedToStageHandler() {
    MControl7::addedToStageHandler();
    m_layout = toolkit::buildLayout("xinyukuang", this);
    _mainLayer->addChildAt(m_layout, 0);
    _btnclose->setVisible(m_closable);
    _btnclose->setHitAreaExtra(CloseMargin);
    _btnclose->addEventListener(toolkit::MyButtonEx::Triggered, this, [this] { bubble(Close); });
    for (IXinyuList* list : arItem())
        list->create();

    // The editor reaches the stage first, so it has chosen its tab before there was a title or a row.
    if (!m_title.isEmpty())
        _txtitle->setText(m_title);
    // A strategy exists only if update() has found the model ready, so it can be refreshed here
    // without asking again.
    if (m_operate)
        m_operate->update();
}

void CXinYuEditView::removedFromStageHandler() {
    MControl7::removedFromStageHandler();
    for (IXinyuList* list : arItem())
        list->clean();
    discard(m_layout);
}

void CXinYuEditView::draw() {
    MControl7::draw();
    setheightwithoutbar(m_listHeight);
    CPosUtil::setPos(excolorlist, 0, PaletteTop);
}

// Gives the lists their place and visible band. With the initial height of 1002 the band is 1002 -
// 136 = 866. The three content lists share one rectangle, which works because the strategies show
// one of them at a time.
void CXinYuEditView::setheightwithoutbar(int h) {
    m_listHeight = h;
    const auto place = [h](CVListBase& list, int left, int width) {
        CPosUtil::setPos_def(&list, left, ListTop + CPosUtil::offsetval, width, h);
        list.listheight(h - TitleHeight);
    };
    place(*taglist, TagsLeft, CTagList::Width);
    place(*labellist, ContentLeft, ContentListWidth);
    place(*quadlist, ContentLeft, ContentListWidth);
    place(*tilelist, ContentLeft, ContentListWidth);
}

void CXinYuEditView::setClosable(bool closable) {
    m_closable = closable;
    // The button comes from the layout; before that, the flag waits in m_closable.
    if (m_layout)
        _btnclose->setVisible(closable);
}

void CXinYuEditView::settitle(const QString& str, int mode) {
    // An ignored mode leaves the title unchanged too.
    if (mode < CXinyinData::TYPE_TEXT || mode > CXinyinData::TYPE_SPRITE)
        return;
    m_title = "选择" + str;
    if (m_layout)
        _txtitle->setText(m_title);
    m_mode = mode;
    update();
}

void CXinYuEditView::update() {
    // Returning before the exchange below leaves m_operateMode alone, so the next call still
    // notices a changed mode.
    if (!shell::CGlobalData::g_xinyudata->IsInited())
        return;
    // The exchange stores the new mode and yields the old one. If they are equal, the present
    // strategy stays and with it the chosen tag.
    if (std::exchange(m_operateMode, m_mode) == m_mode) {
        m_operate->update();
        return;
    }
    // The lists outlive the strategy, so its listeners must go before it is replaced.
    if (m_operate)
        m_operate->doclean();
    // Each strategy shows just the lists it uses, so the previous tab's must be hidden before
    // run().
    for (IXinyuList* list : arItem())
        list->dohide();
    m_operate = makeStrategy();
    m_operate->run();
}

std::shared_ptr<IXinyuOperate> CXinYuEditView::makeStrategy() {
    switch (m_mode) {
    case CXinyinData::TYPE_BACKGROUND: return std::make_shared<CBackGroudOperate>(*this);
    case CXinyinData::TYPE_SPRITE: return std::make_shared<CSpriteOperate>(*this);
    default: return std::make_shared<CTextOperate>(*this);
    }
}

} // namespace heartwords
