#pragma once

// The records of the course home's areas: a tappable picture, one that can be a favourite, and a video.

#include "model/adverts/CCIdata.h"
#include "model/items/CloudAddress.h"

namespace model {

struct CADVdata {
    CCIdata tocidata() const { return {title, url, pic, type_id, type_f1, type_f2, type_f3, id}; }

    void save(Writer& out) const;
    void load(Reader& in);

    QString category;
    QString title;
    QString url;
    QString pic;
    QString type_id;
    QString type_f1;
    QString type_f2;
    QString type_f3;
    QString id;

    // The area's statistics column, and the play count.
    QString column;
    QString pnum;
};

struct CFAVadvdata : CADVdata {
    QString fav_amount = "0";
    bool bFav = true;
    QString time_long_head;
    QString shareurl;

    // In seconds.
    QString totaltime;
};

struct CVDadvdata : CFAVadvdata, CloudAddress, std::enable_shared_from_this<CVDadvdata> {
    QString getplayurl() { return playUrl(id, url, weak_from_this()); }
    std::shared_ptr<CVDadvdata> clone() const { return std::make_shared<CVDadvdata>(*this); }
};

} // namespace model
