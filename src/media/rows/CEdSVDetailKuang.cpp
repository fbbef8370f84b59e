/*
 * Wraps an item cell in a row that can be selected. Edit state and selection are plain flags that
 * outlive onClean(); each change ends in draw(), which places the mark and the cell and then lets
 * showState() set the veil and icon. A tap on the cell arrives in play(), a tap on the mark
 * toggles the selection.
 */
#include "media/rows/CEdSVDetailKuang.h"

#include "media/rows/CDOItemKuang.h"
#include "media/video/CVideoDlg.h"
#include "model/items/CVideoData.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace media {

using namespace toolkit;

void CEdSVDetailKuang::setdata(model::ItemPtr item) {
    m_item = std::move(item);
    setEditstate(false);
}

void CEdSVDetailKuang::setEditstate(bool editing) {
    m_editing = editing;
    setSelected(false);
}

void CEdSVDetailKuang::setSelected(bool selected) {
    // Selection exists only in edit mode, so selectall() on a row that is not being edited leaves
    // it unselected.
    m_selected = selected && m_editing;
    draw();
}

QString CEdSVDetailKuang::itemId() const {
    return m_item ? m_item->id : QString();
}

QStringList CEdSVDetailKuang::getselect() const {
    return m_selected ? QStringList{itemId()} : QStringList();
}

void CEdSVDetailKuang::onInitialize() {
    m_cell = add<CDOItemKuang>();
    m_cell->addEventListener(MyEventTypes::ITEM_SELECTED, this, &CEdSVDetailKuang::play);
    m_mark = add<MyImageEx>();
    m_mark->addEventListener(platform::TouchEvent::Type, this, [this](platform::TouchEvent& event) {
        if (isTap(event, m_mark.get()))
            setSelected(!m_selected);
    });
}

void CEdSVDetailKuang::onCreate() {
    // The item must be set before create(), because the cell fills itself from it while it is
    // built.
    m_cell->setdata(m_item);
    m_cell->create();
    draw();
}

void CEdSVDetailKuang::onClean() {
    m_cell->clean();
    m_mark->clean();
}

void CEdSVDetailKuang::draw() {
    constexpr int MarkSide = 29;
    constexpr int EditIndent = 50;
    // The setters call this on rows that are not built too. The flags are kept, and onCreate()
    // draws them later.
    if (!bcreate())
        return;
    m_mark->setVisible(m_editing);
    m_mark->setTexture(shell::CQApp::texture(m_selected ? "downicon02" : "downicon02a"));
    m_mark->setHitAreaExtra(30);
    CPosUtil::setPos(m_mark, 0, (CDOItemKuang::PictureHeight - MarkSide) / 2, MarkSide, MarkSide);

    const int indent = m_editing ? EditIndent : 0;
    CPosUtil::setPos(m_cell, indent, 0);
    // The cell is moved right and told the same distance, so that its own draw() can shorten the
    // texts and pull the divider back.
    m_cell->setIndent(indent);
    m_cell->draw();
    showState();
}

void CEdSVDetailKuang::showState() {
    m_cell->setPhotomask(false);
    m_cell->setTdqdVisable(m_editing);
}

void CEdSVDetailKuang::play() {
    // The cast gives null for a sound or a missing item, and the event is then raised at once. For
    // a video it is raised only if playback was handed over.
    const auto video = std::dynamic_pointer_cast<model::CVideoData>(m_item);
    if (!video || CVideoDlg::playEpisode(*video))
        bubble(MyEventTypes::UI_CLICK, {{"id", itemId()}});
}

} // namespace media
