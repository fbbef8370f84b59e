/*
 * Starts and ends the loading of a view's picture, and tells one that is still on its way from one
 * that is shown or lost.
 */
#include "heartwords/showcase/Pictures.h"

#include "media/cache/CMainData.h"
#include "media/cache/CNCacheTable.h"
#include "media/cache/CPreNCacheTable.h"
#include "media/pictures/CLoadFile.h"
#include "toolkit/controls/MyImageEx.h"

namespace heartwords {

void loadPicture(media::CLDImage& view, const QString& url, const QString& kind) {
    // An address with ".png" anywhere in it counts as a PNG, and any other as a JPEG.
    view.loadres(url, media::CLoadFile::saveName(kind, url.contains(".png") ? ".png" : ".jpg"));
}

void releasePicture(media::CLDImage& view) {
    view.clean();
    view.loadres({});
}

bool awaitsPicture(const media::CLDImage& view) {
    using media::CMainData;
    const auto& shown = view.getImage()->texture();
    // The transparent texture does not count as a picture, so a view that shows it may still be
    // waiting.
    if (view.url().isEmpty() || (shown && shown != platform::Texture::transparent()))
        return false;
    return CMainData::g_prencacheTable->isPending(view.url()) ||
           !CMainData::g_ncacheTable->checkurl(view.url()).isEmpty();
}

} // namespace heartwords
