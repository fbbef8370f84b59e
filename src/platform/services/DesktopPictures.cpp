/*
 * Brings pictures in from a file chooser or the camera and writes them out as JPEG files. Both
 * sources open their dialog or sheet and return at once. Results go through Clock::later, so a
 * callback does not run inside the call or the click that led to it.
 */
#include "platform/services/DesktopPictures.h"

#include "platform/clock/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/media/VideoView.h"
#include "platform/runtime/Files.h"
#include "platform/services/Sheet.h"

#include <QCamera>
#include <QDir>
#include <QFileDialog>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QStandardPaths>

namespace platform {
namespace {

using Outcome = PickedPicture::Outcome;

QString picturesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

void reportLater(const std::function<void(const PickedPicture&)>& onResult, const PickedPicture& picture) {
    Clock::later([onResult, picture] { onResult(picture); });
}

} // namespace

void DesktopGallery::pick(std::function<void(const PickedPicture&)> onResult) {
    // The chooser would offer the name of a missing folder as that of a file.
    const QString folder = QDir(picturesFolder()).exists() ? picturesFolder() : QDir::homePath();
    auto* chooser =
        new QFileDialog(&Window::current(), "选择照片", folder, "照片 (*.jpg *.jpeg *.png *.bmp *.gif)");
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setFileMode(QFileDialog::ExistingFile);
    // The file is loaded while the chooser still exists; only the finished picture is kept for the
    // later turn.
    QObject::connect(chooser, &QDialog::finished, [chooser, onResult](int result) {
        reportLater(onResult,
                    result == QDialog::Accepted
                        ? PickedPicture{Outcome::Picked, bitmap::load(chooser->selectedFiles().value(0))}
                        : PickedPicture{Outcome::Cancelled, {}});
    });
    chooser->open();
}

bool DesktopCamera::isSupported() const {
    return !QMediaDevices::videoInputs().isEmpty();
}

void DesktopCamera::pick(std::function<void(const PickedPicture&)> onResult) {
    if (!isSupported()) {
        reportLater(onResult, {});
        return;
    }
    auto* view = new VideoView;
    view->setMinimumHeight(240);
    // The session belongs to the view and the camera to the session, so both go with the sheet's
    // content if nobody answers.
    auto* session = new QMediaCaptureSession(view);
    session->setCamera(new QCamera(session));
    session->setVideoSink(view->sink());
    session->camera()->start();

    const auto answered = [view, session, onResult](int button) {
        // Button 1 gives Failed while the view has no frame yet, not Picked with a null image.
        const Outcome outcome = button == 0              ? Outcome::Cancelled
                                : view->frame().isNull() ? Outcome::Failed
                                                         : Outcome::Picked;
        reportLater(onResult, {outcome, outcome == Outcome::Picked ? view->frame() : QImage()});
        // Releases the camera now, not when the sheet is deleted on a later turn.
        delete session;
    };
    new Sheet("拍照", {}, {"取消", "拍照"}, answered, view);
}

void DesktopAlbum::save(const QImage& picture, std::function<void(bool)> onResult) {
    // One arg() call fills all three places, so a "%3" in the window title stays as it is. A save
    // at 14:07:09.042 ends in "140709-042.jpg".
    const QString path = QString("%1/%2/%3.jpg")
                             .arg(picturesFolder(), Window::current().windowTitle(),
                                  Clock::wallTime().toString("yyyyMMdd-HHmmss-zzz"));
    // A null picture is reported as not saved, without any write.
    const bool saved = !picture.isNull() && files::write(path, bitmap::encodeJpeg(picture, 92));
    Clock::later([onResult, saved] {
        if (onResult)
            onResult(saved);
    });
}

} // namespace platform
