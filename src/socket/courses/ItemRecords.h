#pragma once

// Turns the item and group records of replies into the catalogues' objects, the same way for every load.

#include "model/base/Forward.h"
#include "socket/frame/Reply.h"

namespace sockets {

model::VideoPtr videoFrom(const Record& record);
model::SoundPtr soundFrom(const Record& record);

// A group without items, headed by the record's type id, name and cover.
template <class Group>
std::shared_ptr<Group> groupFrom(const Record& record, const QString& column) {
    auto group = std::make_shared<Group>();
    group->setdata(record.text("typeId"), record.text("name"), record.text("image_name1"), column);
    return group;
}

// `flags` holds the user's flags by item id. The download flag is the download list's to decide.
void applyUserFlags(const model::ItemPtr& item, const Record& flags);

template <class Catalogue>
void applyUserFlagsToAll(const Catalogue& catalogue, const Record& flags) {
    for (const auto& group : catalogue.groups) {
        for (const auto& item : group->aqz)
            applyUserFlags(item, flags);
    }
}

} // namespace sockets
