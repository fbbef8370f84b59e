#pragma once

// Ties an image of a screen to one picture file in private storage: it shows a stored picture, or captures a
// new one, shows it and writes it as JPEG. A holder lives for one visit of its screen.

#include "platform/core/Object.h"

#include <QImage>

namespace media {
class CLoadFile;
}

namespace toolkit {
class MyImageEx;
}

namespace personal {

class CPhotoBase : public platform::Object {
public:
    using ImagePtr = std::shared_ptr<toolkit::MyImageEx>;

    // A local path or a web address. The path that was loaded last is not loaded again.
    void loadPhoto(const QString& path);

    // Takes the photo menu's result.
    virtual void docamera(const QString& value) { doMode(value); }

    virtual void dispose();

protected:
    CPhotoBase(ImagePtr photo, QString photoPath);

    // With `bscale` the user frames a square.
    void doMode(const QString& mode, bool bscale = true);

    // These follow every capture, in this order.
    virtual void originalbd(const QImage&) {}
    virtual void photocomplete() {}

    ImagePtr m_Photo;

    // What is shown, which is smaller than a huge capture.
    QImage m_backbm;

private:
    static media::CLoadFile& g_loadFile();

    void onCaptured(const QImage& picture);
    void onLoaded();

    QString m_photoPath;
    QString urlpath;
};

} // namespace personal
