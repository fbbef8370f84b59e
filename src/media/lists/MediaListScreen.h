#pragma once

// What the download centre and the favourites have in common: a title bar, a video and an audio tab, a list
// of rows, and an edit mode in which rows are selected and deleted.

#include "toolkit/screens/CMControl7.h"

namespace dialogs {
class CEditCtrl;
}

namespace toolkit {
class MyButtonEx;
class MyImageEx;
} // namespace toolkit

namespace media {

class CDLNavigator;
class CEdSVDetailKuang;

class MediaListScreen : public toolkit::CMControl7 {
public:
    void draw() override;

protected:
    using Row = std::shared_ptr<CEdSVDetailKuang>;

    // Where the list begins and how far apart its rows stand, in base units.
    MediaListScreen(QString title, int firstRow, int rowPitch);

    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    // The rows of the selected tab, from their pool; and back to it.
    virtual std::vector<Row> takeRows() = 0;
    virtual void freeRow(const Row& row) = 0;

    virtual QString emptyPicture() const = 0;
    virtual void play(const QString& id) = 0;
    virtual void deleteItems(const QStringList& ids) = 0;

    // The user has asked to enter or leave edit mode.
    virtual void switchEditMode(bool editing) = 0;

    // Scrolls back to the top. In edit mode, items that are still listed stay selected.
    void rebuild();
    void setEditing(bool editing);

    bool hasRows() const { return !m_rows.empty(); }
    bool isVideoTab() const;

    // The statistics' name for the kind of item on the selected tab.
    QString statisticsKind() const;

    // A counter as the server sends it, less one.
    static QString countedDown(const QString& count) {
        return QString::number(std::max(count.toInt(), 1) - 1);
    }

    // Null before the first show.
    std::shared_ptr<CDLNavigator> m_tabs;

private:
    void createTitleBar();
    void releaseRows();
    QStringList selectedIds() const;
    void onSelectAll(platform::Event& event);
    void onDelete();

    QString m_title;
    int m_firstRow;
    int m_rowPitch;
    std::vector<Row> m_rows;
    std::shared_ptr<toolkit::MyButtonEx> m_editButton;
    std::shared_ptr<dialogs::CEditCtrl> m_editBar;
    std::shared_ptr<toolkit::MyImageEx> m_empty;
};

} // namespace media
