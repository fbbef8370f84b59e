#pragma once

// A row of the download centre. While it is built it follows its record frame by frame: veiled while the
// download waits, with a progress ring while it runs, and playable once it is complete.

#include "media/rows/CEdSVDetailKuang.h"

namespace media {

class CDLProcess;

class CEdDLDetailKuang : public CEdSVDetailKuang {
public:
    void setdata(model::DownloadPtr record);

protected:
    void onInitialize() override;
    void onCreate() override;
    void onClean() override;
    void showState() override;

private:
    model::DownloadPtr m_record;
    std::shared_ptr<CDLProcess> m_progress;
};

using CMEDDLDetailKuang = toolkit::ItemPool<CEdDLDetailKuang>;

} // namespace media
