#pragma once

// The start screen. For a known device it shows the opening advert for five seconds; on a first run it asks
// for the user's agreement and offers to sign in or to go on as a guest.

#include "platform/clock/Timer.h"
#include "toolkit/screens/CMControl7.h"

namespace toolkit {
class MyButtonEx;
}

namespace media {
class CLDImage;
}

namespace signin {

class SSADRegister : public toolkit::CMControl7 {
public:
    // Chooses the face once the server has said who the user is, and shows the advert when it comes.
    void update();

    void draw() override;
    const platform::PropertyTable& properties() const override;

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

private:
    void buildControls();
    void showChoices();
    void showAdvertFace();
    void showAdvert();
    void onPictureTouch(platform::TouchEvent& event);
    void skip();
    void skipRegistration();
    void leave();

    std::shared_ptr<toolkit::MyButtonEx> _btnphone;
    std::shared_ptr<toolkit::MyButtonEx> _btnwx;
    std::shared_ptr<toolkit::MyButtonEx> _btnwb;
    std::shared_ptr<toolkit::MyButtonEx> _btnskipregister;
    std::shared_ptr<toolkit::MyButtonEx> _btnskip;

    std::shared_ptr<media::CLDImage> m_pic;
    platform::Timer m_time{this};
    platform::Timer m_assetWait{this};
    bool m_bupdate = false;
    bool m_agreed = false;
};

} // namespace signin
