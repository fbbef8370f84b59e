#include "dialogs/photo/CCameraSave.h"

#include "baselib/values/WebAddress.h"
#include "platform/display/Bitmap.h"
#include "platform/net/HttpTransfer.h"
#include "platform/services/NativeServices.h"

namespace dialogs {

using namespace platform;

CCameraSave& CCameraSave::getinstance() {
    static CCameraSave saver;
    return saver;
}

void CCameraSave::savepicwithbitmapdata(const QImage& picture, Callback func) {
    _func = std::move(func);
    dosave(picture);
}

void CCameraSave::savepic(const QString& url, Callback func) {
    if (!baselib::isWebAddress(url))
        return;
    _func = std::move(func);
    HttpTransfer::fetch({.url = url}, [this](const HttpResponse& response) {
        if (response.ok())
            dosave(bitmap::decode(response.body));
    });
}

void CCameraSave::dosave(const QImage& picture) {
    if (picture.isNull())
        return;
    NativeServices::current().album->save(picture, [answer = _func](bool saved) {
        if (answer)
            answer(saved ? Saved : Failed);
    });
}

} // namespace dialogs
