/*
 * Passes the frame's entry and exit on to its bars, and changes strategies in a fixed order:
 * clean, hide, store, lay out.
 */
#include "web/frame/PageFrame.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "shell/bar/CBottomBar.h"

namespace web {

PageFrame::PageFrame() {
    m_bkquad->setColor(0xFFFFFF);
}

QRectF PageFrame::stageRect() {
    return platform::Stage::current().localBounds();
}

void PageFrame::addedToStageHandler() {
    CMControl7::addedToStageHandler();
    for (const auto& item : arItem)
        item->create();
}

void PageFrame::removedFromStageHandler() {
    CMControl7::removedFromStageHandler();
    for (const auto& item : arItem)
        item->clean();
}

void PageFrame::hideItems() {
    for (const auto& item : arItem)
        item->dohide();
}

void PageFrame::replaceOperate(std::shared_ptr<IOperate> operate) {
    // The member is already null during doclean(), so getoperate() does not return the outgoing
    // strategy.
    if (const auto previous = std::exchange(m_operate, nullptr))
        previous->doclean();
    hideItems();
    m_BottomBar->hidebar();

    // Stored before dolayout(), so code reached from there finds the new strategy; the parameter
    // keeps it alive if it is replaced meanwhile.
    m_operate = operate;
    if (operate)
        operate->dolayout();
}

} // namespace web
