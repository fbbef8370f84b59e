#pragma once

// The card of one period: a bowl whose water rises with the activeness while the number counts up, the baby's
// photo and name, and three counters. A tap on the name or the photo bubbles "babyedit".

#include "legacy/common/Parts.h"
#include "model/user/CAchieveData.h"
#include "platform/display/FrameAnimation.h"

#include <array>

namespace personal {
class CBabyPhotoImage;
}

namespace legacy {

class CAchieveKuang : public platform::Container {
public:
    // It starts out created, with sample figures.
    CAchieveKuang();

    // Starts the count-up from 0. Follow it with create().
    void setdata(const model::CAchieveItem& item);

    // The activeness that is drawn now, in tenths.
    double npercnt() const { return m_percent; }
    void setNpercnt(double percent);

    void create();
    void clean();

    // The water's waves.
    void play();
    void stop();

    void dispose() override;
    const platform::PropertyTable& properties() const override;

private:
    void addCounters();
    void showFixedParts();
    void showBaby();
    void onFrame(platform::Event& event);
    void onNameTouch(platform::TouchEvent& event);

    std::optional<model::CAchieveItem> m_item;
    double m_percent = 0;
    bool m_created = true;
    QuadPtr m_fill;
    std::shared_ptr<platform::FrameAnimation> m_waves;
    std::shared_ptr<personal::CBabyPhotoImage> m_photo;
    LabelPtr m_number;
    LabelPtr m_percentSign;
    LabelPtr m_caption;
    LabelPtr m_name;
    LabelPtr m_description;
    std::array<LabelPtr, 3> m_counts;
    ImagePtr m_frame;
    ImagePtr m_star;
    platform::AnimationClock m_clock;
};

} // namespace legacy
