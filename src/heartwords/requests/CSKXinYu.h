#pragma once

// The one entry to the server's heart-words actions, in CGlobalData::g_skxinyu.

#include "heartwords/requests/CXyUploadTemplet.h"
#include "heartwords/requests/TempletRequests.h"

namespace heartwords {

class CSKXinYu {
public:
    // Loads the starter cards and the catalogues, unless the model is ready. After a failure the next call
    // starts over.
    void init();

    void reeditdataSend(const QString& id, ContentCallback func);
    void upload(const QImage& bmdata, const QString& bkid, const QString& spid, const QString& txid, int w,
                int h, const UploadParameters& param, ContentCallback func = nullptr);

private:
    CXyInit m_init;
    CXyTextTemplet m_sentences;
    CXyBgTemplet m_backgrounds;
    CXySpritTemplet m_stickers;
    CXyReeditData m_reedit;
    CXyUploadTemplet m_upload;
};

} // namespace heartwords
