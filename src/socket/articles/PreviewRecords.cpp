/*
 * Builds previews in two layers: the bare one takes three texts, and the full one starts from it
 * and adds the rest.
 */
#include "socket/articles/PreviewRecords.h"

#include "model/parenting/CPreviewData.h"
#include "socket/frame/Reply.h"

namespace sockets {

model::PreviewPtr barePreviewFrom(const Record& record) {
    auto preview = std::make_shared<model::CPreviewData>();
    preview->id = record.text("id");
    preview->title = record.text("title");
    preview->link = record.text("link");
    return preview;
}

model::PreviewPtr previewFrom(const Record& record) {
    auto preview = barePreviewFrom(record);
    preview->thumb = record.text("thumb");
    preview->setTypeTag(record.text("infotag"));
    preview->nfav = record.integer("fav_amount");
    preview->nmsg = record.integer("com_total");
    // Presence decides here, not the value: a missing or empty text means no favourite.
    preview->bfav = !record.text("is_fav").isEmpty();
    return preview;
}

} // namespace sockets
