#include "heartwords/showcase/Pictures.h"

#include "media/pictures/CLoadFile.h"

namespace heartwords {

void loadPicture(media::CLDImage& view, const QString& url, const QString& kind) {
    view.loadres(url, media::CLoadFile::saveName(kind, url.contains(".png") ? ".png" : ".jpg"));
}

void releasePicture(media::CLDImage& view) {
    view.clean();
    view.loadres({});
}

} // namespace heartwords
