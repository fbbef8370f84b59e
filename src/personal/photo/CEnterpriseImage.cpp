#include "personal/photo/CEnterpriseImage.h"

#include "dialogs/notices/CInfomation.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"

namespace personal {

namespace {

constexpr int PreviewSide = 640;

} // namespace

CEnterpriseImage::CEnterpriseImage(ImagePtr photo) : CPhotoBase(std::move(photo), "images/upload.jpg") {}

void CEnterpriseImage::docamera(const QString& value) {
    doMode(value, false);
    shell::CQApp::wait = dialogs::CInfomation::showWait();
}

void CEnterpriseImage::photocomplete() {
    QSize size = m_backbm.size();
    if (size.width() > PreviewSide)
        size = size.scaled(PreviewSide, PreviewSide, Qt::KeepAspectRatio).expandedTo({1, 1});
    m_Photo->setSize(size.width(), size.height());
    dialogs::CInfomation::closeWait(0);
}

void CEnterpriseImage::dispose() {
    m_bitmap = {};
    CPhotoBase::dispose();
}

} // namespace personal
