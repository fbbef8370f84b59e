#pragma once

// The favourites, "我的收藏". The list is asked of the server at every show.

#include "media/lists/MediaListScreen.h"

namespace media {

class SSKCFavorite : public MediaListScreen {
public:
    SSKCFavorite() : MediaListScreen("我的收藏", 180, 226) {}

protected:
    void initialize() override;
    void addedToStageHandler() override;

    std::vector<Row> takeRows() override;
    void freeRow(const Row& row) override;
    QString emptyPicture() const override { return "nothingpic04"; }
    void play(const QString& id) override;
    void deleteItems(const QStringList& ids) override;
    void switchEditMode(bool editing) override;

private:
    void update();
};

} // namespace media
