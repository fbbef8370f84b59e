#pragma once

// The parenting home, which the news feed shows: adverts, top topics, recent articles and recent replies.

#include "model/base/CDataBase.h"
#include "model/parenting/CBtnData.h"
#include "model/parenting/CPreviewData.h"

namespace model {

struct CYEADData {
    QString name{};
    QString url{};
    QString pic{};
    QString type_id{};
    QString type_f1{};
    QString type_f2{};
    QString position{};
    QString id{};
};

struct CHParentData : DirtyFlag {
    void clear();

    // Store an article's counters in its first preview: among the dates, or among the replies. Null when
    // there is none.
    PreviewGroupPtr updatevalue(const QString& id, const QJsonValue& values);
    PreviewPtr updatevalue_fb(const QString& id, const QJsonValue& values);

    int getadlength() const { return static_cast<int>(ad.size()); }

    // The advert for that position, or null.
    const CYEADData* checkad(int index) const;
    void remoread(const CYEADData& advert);

    // Only the buttons are saved.
    void save(Writer& out) const;
    void load(Reader& in);

    std::vector<CBtnData> abtn;
    std::vector<CYEADData> ad;
    Previews topic;

    // Recent articles by date, and recent replies.
    std::vector<PreviewGroupPtr> lastsj;
    Previews lastfb;
};

} // namespace model
