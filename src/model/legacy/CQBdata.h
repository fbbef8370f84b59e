#pragma once

// An episode of the older course models, and a list of them.

#include "model/base/CDataBase.h"
#include "model/base/Forward.h"

#include <QString>

#include <vector>

namespace model {

struct CQBdata {
    const QString& url() const { return urlphone_file; }

    // A copy of the description and counters, without the optional fields and what belongs to a download.
    CQBdata clone() const;

    static bool storable(const CQBdata& item);
    void save(Writer& out) const;
    void load(Reader& in);

    bool isnew = false;
    QString szbackid{};
    QString id{};
    QString title{};
    QString content{};
    QString content1{};
    QString pic{};
    QString desc{};

    // Plays, downloads and likes.
    QString pNum{};
    QString dNum{};
    QString gNum{};

    QString urlphone_file{};
    QString time_long_head{};
    QString year{};
    QString month{};
    bool bis_like = false;
    int size = 0;
    QString shareurl{};
    QString sharetype{};

    // An exclusive.
    bool dujia = false;
    QString totaltime{};
    QString savePath{};
};

struct CQBLYData : DirtyFlag {
    struct Media {
        QString url;
        QString pic;
    };

    void pushdata(CQBdata item);

    // Sets the picture of the first item with that media address.
    void updateSaveFile(const QString& url, const QString& picture);
    std::vector<Media> getdata() const;

    void save(Writer& out) const;
    void load(Reader& in);

    std::vector<CQBdata> aqbly;
};

} // namespace model
