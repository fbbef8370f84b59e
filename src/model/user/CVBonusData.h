#pragma once

// The coupon list.

#include "model/base/CDataBase.h"
#include "model/base/Forward.h"

#include <QString>

#include <vector>

namespace model {

struct CBonusData {
    QString id{};
    QString title{};
    QString pic{};
    QString url{};

    // The user's points and the number of goods.
    QString nbonus{};
    QString ngoods{};
    QString info{};

    void save(Writer& out) const;
    void load(Reader& in);
};

struct CVBonusData : DirtyFlag {
    void clearData() { bonus.clear(); }
    void pushdata(CBonusData coupon);

    std::vector<CBonusData> bonus;
};

} // namespace model
