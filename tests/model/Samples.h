/*
 * Builds catalogue items and groups with predictable contents, the typed helpers at the end being
 * thin fronts for the two templates. Each call makes new objects, so two items of the same id are
 * equal in content but never the same pointer.
 */
#pragma once

// Small items and groups for the tests of the models.

#include "model/catalogues/CGSoundData.h"
#include "model/catalogues/CGVideoData.h"

#include <QStringList>

namespace model::samples {

template <class Item>
std::shared_ptr<Item> item(const QString& id) {
    auto made = std::make_shared<Item>();
    made->id = id;
    made->url = "http://media/" + id;
    return made;
}

inline VideoPtr video(const QString& id) {
    return item<CVideoData>(id);
}
inline SoundPtr sound(const QString& id) {
    return item<CSoundData>(id);
}

// The group's own pointer type decides whether sounds or videos are made.
template <class G>
std::shared_ptr<G> group(const QString& type, const QStringList& ids) {
    auto made = std::make_shared<G>();
    made->setdata(type, "标题", "cover.png", "143");
    for (const QString& id : ids)
        made->aqz.push_back(item<typename G::ItemPointer::element_type>(id));
    return made;
}

inline VideoGroupPtr course(const QString& type, const QStringList& ids) {
    return group<CGVideoData>(type, ids);
}
inline SoundGroupPtr album(const QString& type, const QStringList& ids) {
    return group<CGSoundData>(type, ids);
}

} // namespace model::samples
