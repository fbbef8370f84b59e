/*
 * Turns the state of a download record into the ring, veil and play icon of a row. The tick
 * listener lives from onCreate() to onClean(), and the base class also calls showState() whenever
 * it draws.
 */
#include "media/rows/CEdDLDetailKuang.h"

#include "baselib/core/CTick.h"
#include "media/download/CEndPointDownload.h"
#include "media/rows/CDLProcess.h"
#include "media/rows/CDOItemKuang.h"
#include "model/downloads/CDLData.h"

namespace media {

using baselib::CTick;
using model::CDLData;

void CEdDLDetailKuang::setdata(model::DownloadPtr record) {
    // The record must not be null, as its item is read at once.
    m_record = std::move(record);
    CEdSVDetailKuang::setdata(m_record->data);
}

void CEdDLDetailKuang::onInitialize() {
    CEdSVDetailKuang::onInitialize();
    m_progress = std::make_shared<CDLProcess>();
}

void CEdDLDetailKuang::onCreate() {
    // A reused row may still hold the ring under its former item's id. It is given up before the
    // base class draws and calls showState() for the new record.
    m_progress->iniactive();
    CEdSVDetailKuang::onCreate();
    m_cell->pictureFrame().addChild(m_progress);
    CTick::instance().addEventListener(baselib::CTickEvent::TICK, this, &CEdDLDetailKuang::showState);
}

void CEdDLDetailKuang::onClean() {
    CTick::instance().removeEventListenersOf(this);
    CEdSVDetailKuang::onClean();
}

void CEdDLDetailKuang::showState() {
    // A ring that was showing when the download was paused stays at its last frame.
    if (m_record->state == CDLData::Downloading && m_record->ep) {
        m_progress->active(itemId());
        m_progress->gotoframe(m_record->ep->currentpercent());
    } else if (m_record->state != CDLData::Paused) {
        m_progress->deactive(itemId());
    }
    const bool complete = m_record->state == CDLData::Complete;
    // The ring brings its own shade, so the veil is left off while it shows.
    m_cell->setPhotomask(!complete && !m_progress->isParent());
    // The argument hides the icon, which thus shows only on a complete row outside edit mode.
    m_cell->setTdqdVisable(!complete || editstate());
}

} // namespace media
