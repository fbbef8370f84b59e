#pragma once

// The course home (KC is "kecheng", course), the first main screen: featured videos, subjects, a banner and
// the recommended tracks and videos, all from the home model.

#include "coursehome/common/ContentScreen.h"
#include "coursehome/tiles/CSDKuang.h"
#include "coursehome/tiles/CVDKuang.h"

namespace legacy {
class CInfoKuang;
}
namespace toolkit {
class MyImageEx;
}

namespace coursehome {

class CAdvorLine;
class CBottomPage;
class CLabelMore;
class CPageTop;
class CSoundHList;
class CVideoNavigator;

class SSKCHome : public ContentScreen {
public:
    // The most tracks and videos that are recommended at a time.
    static constexpr int LISTENNUM = 6;
    static constexpr int LOOKNUM = 6;

    SSKCHome();

    void update() override;
    void draw() override;

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

private:
    // Brings the recommended rows in line with the model; only rows whose items differ are built again.
    void updateNV();
    void clearkuang();
    void layoutBlock();
    void reshuffleSounds();
    void reshuffleVideos();
    void showWelcomeDialogs();
    void showDailyBox();

    std::shared_ptr<toolkit::MyImageEx> m_topPicture;
    std::shared_ptr<toolkit::MyImageEx> m_barBackdrop;
    std::shared_ptr<CPageTop> m_topBar;
    std::shared_ptr<legacy::CInfoKuang> m_notice;
    std::shared_ptr<CVideoNavigator> m_carousel;
    std::shared_ptr<CLabelMore> m_subjectHeading;
    std::shared_ptr<CSoundHList> m_subjects;
    std::shared_ptr<CAdvorLine> m_banner;

    platform::ContainerPtr m_block;
    std::shared_ptr<CLabelMore> m_listenHeading;
    std::shared_ptr<CLabelMore> m_lookHeading;
    std::shared_ptr<CBottomPage> m_footer;
    std::vector<std::shared_ptr<CSDKuang>> m_soundRows;
    std::vector<std::shared_ptr<CVDKuang>> m_videoRows;
    int m_listennum = 0;
    int m_looknum = 0;
};

} // namespace coursehome
