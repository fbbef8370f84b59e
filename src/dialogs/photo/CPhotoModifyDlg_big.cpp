#include "dialogs/photo/CPhotoModifyDlg_big.h"

#include "baselib/values/Numbers.h"
#include "dialogs/notices/CLoading.h"
#include "dialogs/photo/CCamera.h"
#include "model/constants/CFMacro.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

#include <numbers>

namespace dialogs {

using namespace platform;
using namespace toolkit;
using shell::CQApp;

namespace {

constexpr int BarHeight = 100;

// A drag counts for this much less than its length.
constexpr int DragSlack = 10;

// The stretch of the photo that is copied along one axis, and how far it moves.
struct Span {
    int start;
    int end;
    int shift;
};

Span framedSpan(double drag, int extent, int photoSide) {
    const int distance = baselib::toInt(std::abs(drag) - DragSlack);
    const int start = drag > 0 ? 0 : distance;
    return {std::max(start, 0), std::min(start + extent - std::abs(distance), photoSide),
            drag > 0 ? distance : -distance};
}

} // namespace

CPhotoModifyDlg_big::CPhotoModifyDlg_big()
    : m_stage(Stage::current().stageWidth(), Stage::current().stageHeight()),
      m_window((m_stage.width() - WindowSide) / 2, (m_stage.height() - WindowSide) / 2, WindowSide,
               WindowSide) {
    const int width = m_stage.width();
    const int height = m_stage.height();
    add<Quad>(width, height, 0x7F7F7F);
    m_photoImage = add<MyImageEx>(nullptr, true);
    m_photoImage->setTouchable(false);
    m_photoImage->addEventListener(TouchEvent::Type, this, &CPhotoModifyDlg_big::onPhotoTouch);

    const int side = m_window.x();
    const int top = m_window.y();
    addVeil({0, 0, width, top}, false);
    addVeil({0, top + WindowSide, width, top}, false);
    addVeil({0, top, side, WindowSide}, true);
    addVeil({side + WindowSide, top, side, WindowSide}, true);

    const auto frame = add<MyImageEx>(CQApp::texture("37pic01"));
    frame->setTouchable(false);
    CPosUtil::setPos_def(frame, side, top, WindowSide, WindowSide);
    CPosUtil::setPos_def(add<MyImageEx>(CQApp::texture("37pic02")), 0, height - BarHeight, width, BarHeight);
    addButtons();

    m_loading = add<CLoading>();
    CPosUtil::setPos_def(m_loading, (width - 65) / 2, (height - 44) / 2, 65, 65);
    m_loading->initialize();
}

void CPhotoModifyDlg_big::addVeil(const QRect& area, bool touchable) {
    if (area.isEmpty())
        return;
    const auto veil = add<Quad>(area.width(), area.height(), 0x000000);
    veil->setPosition(area.x(), area.y());
    veil->setAlpha(0.45);
    veil->setTouchable(touchable);
}

void CPhotoModifyDlg_big::addButtons() {
    const auto rotation = add<MyButtonEx>(CQApp::texture("37btn01"));
    rotation->setPosition(m_stage.width() - 71, 35 + shell::CQGlobal::SYSTEM_BAR);
    rotation->hitAreaExtraReset(50, 0, 50, 0);
    rotation->addEventListener(ButtonEx::Triggered, this, &CPhotoModifyDlg_big::turn);

    const auto addTextButton = [this](const char* caption, double x, void (CPhotoModifyDlg_big::*action)()) {
        const auto button = add<MyButtonEx>(nullptr, caption);
        button->setTextFormat(model::CFMacro::TEXTFROMAT_42_1());
        CPosUtil::setPos_def(button, x, m_stage.height() - 75, 120, 50);
        button->hitAreaExtraReset(50, 0, 10, 0);
        button->addEventListener(ButtonEx::Triggered, this, action);
    };
    addTextButton("选取", m_stage.width() - 140, &CPhotoModifyDlg_big::choose);
    addTextButton("取消", 25, &CPhotoModifyDlg_big::cancel);
}

std::shared_ptr<CPhotoModifyDlg_big> CPhotoModifyDlg_big::showWait(CloseHandler closeHandler, bool modal) {
    const auto popup = std::make_shared<CPhotoModifyDlg_big>();
    popup->doModal(modal, std::move(closeHandler));
    return popup;
}

void CPhotoModifyDlg_big::place() {
    m_photoImage->setPivotX(WindowSide / 2);
    m_photoImage->setPivotY(WindowSide / 2);
    m_photoImage->setPosition(m_stage.width() / 2.0, m_window.y() + WindowSide / 2);
}

void CPhotoModifyDlg_big::setPhoto(const QImage& photo) {
    m_loading->clean();
    m_loading->setVisible(false);
    result = photo;

    // Not setSource1, which shows nothing if the picker still has the application in the background.
    m_photoImage->setTexture(Texture::fromImage(photo));
    m_photoImage->setTouchable(true);
}

void CPhotoModifyDlg_big::onPhotoTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(m_photoImage.get());
    if (!touch)
        return;

    // Whole pixels on both sides, or the cut fractions would add up and the photo creep from under the
    // finger.
    const QPointF point(std::trunc(touch->global.x()), std::trunc(touch->global.y()));
    if (touch->phase == TouchPhase::Began) {
        m_lastTouch = point;
    } else if (touch->phase == TouchPhase::Moved && m_lastTouch) {
        const QPointF step = point - *std::exchange(m_lastTouch, point);
        m_photoImage->setPosition(m_photoImage->x() + step.x(), m_photoImage->y() + step.y());
    } else if (touch->phase == TouchPhase::Ended) {
        m_lastTouch.reset();
    }
}

void CPhotoModifyDlg_big::turn() {
    if (result.isNull())
        return;
    m_photoImage->setRotation(m_photoImage->rotation() + std::numbers::pi / 2);
    result = rotateRight(result);
}

void CPhotoModifyDlg_big::choose() {
    if (!result.isNull())
        closeDialog(result);
}

void CPhotoModifyDlg_big::cancel() {
    if (!std::exchange(result, {}).isNull())
        closeDialog({});
}

QImage CPhotoModifyDlg_big::rotateRight(const QImage& picture) {
    return picture.transformed(QTransform().rotate(90));
}

QImage CPhotoModifyDlg_big::getPhoto(const QImage& photo, int w, int h) {
    const int halfX = m_stage.width() / 2;
    const Span across = framedSpan(m_photoImage->x() - halfX, 2 * halfX, photo.width());
    const Span down =
        framedSpan(m_photoImage->y() - (m_window.y() + WindowSide / 2), WindowSide, photo.height());
    const QRect region(across.start, down.start, across.end - across.start, down.end - down.start);

    QImage canvas(photo.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    if (!region.isEmpty())
        bitmap::draw(canvas, region.translated(across.shift, down.shift), photo, region);
    result = CCamera::getZoomDraw(canvas, w, h);
    return result;
}

} // namespace dialogs
