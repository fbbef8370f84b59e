/*
 * Keeps one article list per tab, each added by createData before pushdata can fill it, and
 * changes an article through the first match found in tab order.
 */
#include "model/parenting/CYEHTData.h"

namespace model {

void CYEHTData::pushdata(int index, PreviewPtr preview) {
    // With two lists, indexes 0 and 1 are accepted and 2 is dropped.
    if (index < 0 || index >= std::ssize(all))
        return;
    all[static_cast<std::size_t>(index)].push_back(std::move(preview));
    bDirty = true;
}

PreviewPtr CYEHTData::updatevalue(const QString& id, const QJsonValue& values) {
    auto preview = find(id);
    if (preview)
        preview->updateCounters(values);
    return preview;
}

void CYEHTData::updatemsg(const QString& id) {
    if (const auto preview = find(id))
        ++preview->nmsg;
}

void CYEHTData::updatefav(const QString& id, bool favourite) {
    if (const auto preview = find(id))
        preview->bfav = favourite;
}

PreviewPtr CYEHTData::find(const QString& id) const {
    for (const Previews& tab : all) {
        if (auto preview = findPreview(tab, id))
            return preview;
    }
    return nullptr;
}

} // namespace model
