#pragma once

// What the four course pages share: the header with the current episode, the episodes in rows of two, the
// footer, and the ways to select, play, mark and download. A page finds its course and states its Style.
// Every show starts from the entry episode, at the scroll position at which the page was left.

#include "coursepages/pages/Course.h"
#include "toolkit/screens/CMControl7.h"

namespace coursehome {
class CBottomPage;
}

namespace coursepages {

class CourseHeader;
class EpisodeRow;

class CoursePage : public toolkit::CMControl7 {
public:
    // Where the dialogs open.
    const platform::ContainerPtr& getlayerview() const { return _panelLayer; }
    // Marks an episode in the rows and shows it in the header.
    void selectid(const QString& id);

    void draw() override;

protected:
    using RowPtr = std::shared_ptr<EpisodeRow>;

    enum class Medium { Video, Sound };

    struct RowSource {
        template <class Pool>
        static RowSource of() {
            using Row = typename Pool::ItemPtr::element_type;
            return {
                []() -> RowPtr { return Pool::instance().getKuang(); },
                [](const RowPtr& row) { Pool::instance().freekuang(std::static_pointer_cast<Row>(row)); }};
        }

        RowPtr (*take)();
        void (*giveBack)(const RowPtr&);
    };

    struct Style {
        Medium medium;
        RowSource rows;
        // In base units.
        int rowPitch = 254;
        // Rows that scroll away stay built, so that they come back without fading in.
        bool keepsPictures = true;
    };

    CoursePage(const QString& name, Style style);

    const Course& course() const { return m_course; }
    // `entryIndex` is the position of the episode that is selected first.
    void setCourse(Course course, int entryIndex = 0);
    CourseHeader& header() const { return *m_header; }

    virtual std::shared_ptr<CourseHeader> makeHeader() = 0;
    // A member wants to download.
    virtual void openPicker();
    void openListPicker(const Course& offered);
    // What a picker of the present course calls with its result.
    std::function<void(const QVariant&)> pickerHandler();
    // Plays an album from the header's episode.
    void playAlbum(const model::SoundGroupPtr& album);

    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    void releaseView(toolkit::UScreen& view) override;

private:
    void updateNV();
    void clearRows();
    void showInHeader(model::ItemPtr episode);
    void updatepos(int offset);
    void onStatus(platform::Event& event);
    void onPickerClosed(const Course& course, const QVariant& result);

    Style m_style;
    Course m_course;
    int m_entryIndex = 0;
    std::shared_ptr<CourseHeader> m_header;
    platform::ContainerPtr m_contain1;
    std::vector<RowPtr> arkuang;
    std::shared_ptr<coursehome::CBottomPage> m_pagebottom;
};

} // namespace coursepages
