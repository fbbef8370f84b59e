#pragma once

// The bottom sheet on which the user ticks episodes to download. It queues nothing itself. Its result is the
// list of the ticked ids, an empty list for the download centre, or none when it was closed.

#include "coursepages/pages/Course.h"
#include "dialogs/base/CUpEffectDlg.h"

namespace coursepages {

class CListNavigator;

class CSelectTmDlg : public dialogs::CUpEffectDlg {
public:
    explicit CSelectTmDlg(Course course) : m_course(std::move(course)) {}

    static void showDLG(platform::Container& parent, const Course& course,
                        CloseHandler closeHandler = nullptr);

    void show() override;
    const platform::PropertyTable& properties() const override;

private:
    void onStage() override;
    void onRemoveStage() override;

    Course m_course;
    std::shared_ptr<CListNavigator> m_pager;
    std::shared_ptr<toolkit::MyButtonEx> _btnclose, _btndownloadall, _btndowncenter;
};

} // namespace coursepages
