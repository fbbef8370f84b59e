/*
 * Starts the loading of the heart-words model and passes requests for single cards on to their own
 * classes. The starter cards are requested on their own, the catalogues one after another.
 */
#include "heartwords/requests/CSKXinYu.h"

#include "shell/hubs/CGlobalData.h"

namespace heartwords {

using shell::CGlobalData;

namespace {

void finishLoading() {
    CGlobalData::g_xinyudata->setfinish();
    CGlobalData::update();
}

} // namespace

void CSKXinYu::init() {
    if (CGlobalData::g_xinyudata->IsInited())
        return;
    CGlobalData::g_xinyudata->setDirty(true);
    m_init.send();
    // Each catalogue is requested from the callback of the one before, and the model is marked
    // finished only by the last. The chain does not wait for m_init.
    m_sentences.send([this] { m_backgrounds.send([this] { m_stickers.send(finishLoading); }); });
}

void CSKXinYu::reeditdataSend(const QString& id, ContentCallback func) {
    m_reedit.send(id, std::move(func));
}

void CSKXinYu::upload(const QImage& bmdata, const QString& bkid, const QString& spid, const QString& txid,
                      int w, int h, const UploadParameters& param, ContentCallback func) {
    m_upload.send(bmdata, bkid, spid, txid, w, h, param, std::move(func));
}

} // namespace heartwords
