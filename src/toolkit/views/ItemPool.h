#pragma once

// The pool of one class of rows or tiles. Items are made on demand and never destroyed.
//
//     using CMSDKuang = toolkit::ItemPool<CSDKuang>;
//     auto row = CMSDKuang::instance().getKuang();
//
// A pool that does more when it hands out or takes back derives from ItemPool<Item, ItsOwnClass>.

#include "baselib/core/CSingleton.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace toolkit {

template <class Item, class Derived = void>
class ItemPool {
public:
    using ItemPtr = std::shared_ptr<Item>;

    virtual ~ItemPool() = default;

    static auto& instance() {
        using Pool = std::conditional_t<std::is_void_v<Derived>, ItemPool, Derived>;
        return baselib::CSingleton::getInstanceOrCreate<Pool>();
    }

    // The item that has been free the longest, or a new one.
    virtual ItemPtr getKuang() {
        if (arfreekuang.empty())
            arfreekuang.push_back(std::make_shared<Item>());
        arusedkuang.push_back(std::move(arfreekuang.front()));
        arfreekuang.pop_front();
        return arusedkuang.back();
    }

    // An item that is not in use is ignored.
    virtual void freekuang(ItemPtr item) {
        if (std::erase(arusedkuang, item) > 0)
            arfreekuang.push_back(std::move(item));
    }

    // Releases the items, takes them off the display, frees them and empties the list.
    void recycle(std::vector<ItemPtr>& items) {
        for (const ItemPtr& item : std::exchange(items, {})) {
            item->clean();
            item->removeFromParent();
            freekuang(item);
        }
    }

private:
    std::deque<ItemPtr> arfreekuang;
    std::vector<ItemPtr> arusedkuang;
};

} // namespace toolkit
