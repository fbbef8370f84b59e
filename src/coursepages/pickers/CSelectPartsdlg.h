#pragma once

// The download popup of a cartoon series: numbered tiles, each of which queues its episode at once. Its
// result is the list of all ids not yet downloaded, an empty list for the download centre, or none when it
// was closed.

#include "coursepages/pages/Course.h"
#include "dialogs/base/Popup.h"

namespace toolkit {
class MyButtonEx;
}

namespace coursepages {

class CSelectPartsdlg : public dialogs::Popup<QVariant> {
public:
    explicit CSelectPartsdlg(Course course);

    // Slides the panel up.
    void show();

private:
    void place() override { show(); }
    void addTitle();
    std::shared_ptr<toolkit::MyButtonEx> addButton(const QString& textureName, const QRectF& place,
                                                   std::function<QVariant()> result);
    QStringList missingEpisodes() const;

    Course m_course;
    platform::ContainerPtr m_panel;
};

} // namespace coursepages
