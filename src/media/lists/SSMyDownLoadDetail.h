#pragma once

// The download centre, "我的下载": every video and audio download with its progress. Complete ones play, and
// deleting one removes its file.

#include "media/lists/MediaListScreen.h"
#include "model/base/Forward.h"
#include "shell/navigation/Destinations.h"

namespace media {

class CPlayStopCtrl;

class SSMyDownLoadDetail : public MediaListScreen, public shell::DownloadsDestination {
public:
    SSMyDownLoadDetail();

    // 0 is the video tab and 1 the audio tab.
    void setindex(int index) override;

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    std::vector<Row> takeRows() override;
    void freeRow(const Row& row) override;
    QString emptyPicture() const override { return isVideoTab() ? "nothingpic03" : "nothingpic02"; }
    void play(const QString& id) override;
    void deleteItems(const QStringList& ids) override;
    void switchEditMode(bool editing) override;

private:
    std::vector<model::DownloadPtr>& records() const;
    model::DownloadPtr findRecord(const QString& id) const;
    void checkPauseAll();

    std::shared_ptr<CPlayStopCtrl> m_pauseAll;
    int m_firstTab = 0;
};

} // namespace media
