#pragma once

// The news square: parenting articles by day, under the community bar's tab "广场".

#include "coursehome/common/ContentScreen.h"
#include "model/base/Forward.h"

namespace coursehome {

class CENDFrame;
class CLMKuang;
class CLiveTop;

class SSNews : public ContentScreen {
public:
    SSNews();

    // A feed that shows stays as it is until the screen is shown again. Every call bubbles "ssbarupdate".
    void update() override;

    // An article of this day has new counters. Null is ignored.
    void updatevalue(const model::PreviewGroupPtr& value);

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

private:
    void rebuild();
    void releaseGroups();

    std::shared_ptr<CLiveTop> m_topBar;
    platform::ContainerPtr m_feed;
    std::shared_ptr<CENDFrame> m_endFrame;
    std::vector<std::shared_ptr<CLMKuang>> m_groups;
};

} // namespace coursehome
