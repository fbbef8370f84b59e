#pragma once

// What a video course and an audio album have in common: a heading and an ordered list of shared items.

#include "model/base/Forward.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace model {

template <class Item>
class Group {
public:
    using ItemPointer = std::shared_ptr<Item>;

    void setdata(const QString& type, const QString& name, const QString& cover, const QString& column) {
        typeID = type;
        title = name;
        pic = cover;
        columnID = column;
    }

    // The column stays.
    void clean() {
        aqz.clear();
        typeID.clear();
        title.clear();
        pic.clear();
    }

    ItemPointer searchid(const QString& id) const {
        const auto found = find(id);
        return found == aqz.end() ? nullptr : *found;
    }

    ItemPointer removeitembyid(const QString& id) {
        const auto found = find(id);
        if (found == aqz.end())
            return nullptr;
        auto item = *found;
        aqz.erase(found);
        return item;
    }

    bool bIs_new() const {
        return std::any_of(aqz.begin(), aqz.end(), [](const auto& item) { return item->bIs_new(); });
    }

    QString typeID;
    QString title;
    QString pic;

    // The statistics column of the catalogue that the group came from.
    QString columnID;
    std::vector<ItemPointer> aqz;

protected:
    template <class Self>
    static std::shared_ptr<Self> freeCopy(const Self& group) {
        auto copy = std::make_shared<Self>(group);
        std::erase_if(copy->aqz, [](const auto& item) { return !item->bfree; });
        return copy;
    }

    // Whether a favourite changed.
    bool updateCounter(int code, const QString& value, bool state, const QString& id) {
        const auto item = id.isEmpty() ? nullptr : searchid(id);
        if (item)
            item->updateCounter(code, value, state);
        return item && code == Item::TYPE_FAV;
    }

private:
    auto find(const QString& id) const {
        return std::find_if(aqz.begin(), aqz.end(), [&](const auto& item) { return item->id == id; });
    }
};

} // namespace model
