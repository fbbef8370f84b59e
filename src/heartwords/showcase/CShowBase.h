#pragma once

// The card canvas. It draws a background, a sentence and a sticker with the card's top-left corner at its
// origin, and saves the card to the photo album and to the server.

#include "heartwords/requests/CXyUploadTemplet.h"
#include "heartwords/templates/XyElement.h"
#include "platform/clock/Timer.h"
#include "platform/display/Container.h"

namespace dialogs {
class CInfomation;
}
namespace media {
class CLDImage;
}
namespace platform {
class Quad;
}
namespace toolkit {
class MyLabelEx;
}

namespace heartwords {

class CShowBase : public platform::Container {
public:
    // Once, before anything else.
    virtual void init();

    // With every show and hide of the screen. The elements stay, but the sticker shows again only when one
    // is given.
    virtual void create();
    virtual void clean();

    // Takes the parts that are given. Call draw() after a new background.
    void setdata(const XyCard& parts);

    // Nothing while the background or the sentence is missing.
    std::optional<XyCard> getdata() const;

    void draw();
    virtual quint32 textcolor() const;

    virtual void beforedosave() {}

    // Pictures that are still on their way are waited for, behind the wait popup.
    void dosave();

protected:
    virtual void showSentence();
    virtual void showSticker();
    virtual void placeLabel(bool tall);
    virtual UploadParameters uploadParameters() const;

    // The shadow contrasts with the colour.
    void colorLabel(quint32 color);

    XyCard m_card;
    std::shared_ptr<toolkit::MyLabelEx> m_text;
    std::shared_ptr<media::CLDImage> m_sprite;

private:
    void showBackground();
    void saveWhenComplete(int patience);
    void stopWaiting();
    void save();
    QImage render(bool square) const;
    void sendupload(bool square, const QImage& picture);

    std::shared_ptr<platform::Quad> m_quad;
    std::shared_ptr<media::CLDImage> m_background;
    std::shared_ptr<dialogs::CInfomation> m_wait;
    platform::Timer m_nextLook{this};
};

} // namespace heartwords
