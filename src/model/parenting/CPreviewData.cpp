/*
 * Fills a preview from tags and replies, stores it, and finds it again by id. The lists hold
 * pointers, so a change made through a found preview shows in the list it came from. Entries must
 * not be null, because the search and getid dereference each one they reach.
 */
#include "model/parenting/CPreviewData.h"

#include "baselib/values/LooseJson.h"
#include "model/storage/Records.h"

namespace model {

namespace json = baselib::json;

void CPreviewData::setTypeTag(const QString& tag) {
    // "a.png,News,x" gives a.png and News; a tag without a comma leaves both fields as they were.
    const QStringList parts = tag.split(',');
    if (parts.size() < 2)
        return;
    typepic = parts[0];
    typename_ = parts[1];
}

void CPreviewData::updateCounters(const QJsonValue& values) {
    nfav = json::integer(values["fav_amount"]);
    nread = json::integer(values["hit_amount"]);
    nmsg = json::integer(values["comment_amount"]);

    // Unlike the server's other flags, this one is false when empty and true for "0".
    bfav = values["is_fav"] != QJsonValue("");
}

void CPreviewData::save(Writer& out) const {
    writeFields(out, id, title, thumb, typepic, typename_, nfav, nmsg, nread, link, bfav, isnew, bTop);
}

void CPreviewData::load(Reader& in) {
    readFields(in, id, title, thumb, typepic, typename_, nfav, nmsg, nread, link, bfav, isnew, bTop);
}

PreviewPtr findPreview(const Previews& previews, const QString& id) {
    const auto found = std::find_if(previews.begin(), previews.end(),
                                    [&](const PreviewPtr& preview) { return preview->id == id; });
    return found == previews.end() ? nullptr : *found;
}

QString CPGroupData::getid() const {
    // Ids are joined in list order without a separator: 12 and 7 give "127", and an empty group
    // gives an empty key.
    QString key;
    for (const PreviewPtr& preview : pGroup)
        key += preview->id;
    return key;
}

} // namespace model
