#pragma once

// The crop popup: the user drags and turns a photo under a square window. The handler gets the photo, to be
// framed with getPhoto, or a null picture after cancelling. Everything here is in stage pixels.

#include "dialogs/base/Popup.h"

namespace platform {
class TouchEvent;
}

namespace toolkit {
class MyButtonEx;
class MyImageEx;
} // namespace toolkit

namespace dialogs {

class CLoading;

class CPhotoModifyDlg_big : public Popup<QImage> {
public:
    static constexpr int WindowSide = 640;

    CPhotoModifyDlg_big();

    // It shows the spinner, and ignores its buttons, until it has a photo.
    static std::shared_ptr<CPhotoModifyDlg_big> showWait(CloseHandler closeHandler = nullptr,
                                                         bool modal = true);
    void setPhoto(const QImage& photo);

    // What the window showed of the photo, on white, fitted into that size. It works after the close.
    QImage getPhoto(const QImage& photo, int w, int h);
    static QImage rotateRight(const QImage& picture);

    QImage result;

private:
    void addVeil(const QRect& area, bool touchable);
    void addButtons();
    void place() override;
    void onPhotoTouch(platform::TouchEvent& event);
    void turn();
    void choose();
    void cancel();

    QSize m_stage;
    QRect m_window;
    std::optional<QPointF> m_lastTouch;
    std::shared_ptr<toolkit::MyImageEx> m_photoImage;
    std::shared_ptr<CLoading> m_loading;
};

} // namespace dialogs
