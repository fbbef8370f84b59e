#pragma once

// The preview of a parenting article, and the previews of one date.

#include "model/base/Forward.h"

#include <QString>

#include <vector>

class QJsonValue;

namespace model {

struct CPreviewData {
    // The tag is a picture and a name, separated by a comma.
    void setTypeTag(const QString& tag);

    // Takes the counters and the favourite flag from a reply's `article_info`.
    void updateCounters(const QJsonValue& values);

    void save(Writer& out) const;
    void load(Reader& in);

    bool isnew = false;
    QString id;
    QString title;
    QString thumb;
    QString typepic;
    QString typename_;

    // Favourites, comments and reads.
    int nfav = 0;
    int nmsg = 0;
    int nread = 0;

    QString link;
    bool bfav = false;
    bool bTop = false;
};

using Previews = std::vector<PreviewPtr>;

// The first with that id, or null.
PreviewPtr findPreview(const Previews& previews, const QString& id);

struct CPGroupData {
    // The key by which the news feed finds the group's row.
    QString getid() const;

    QString date;
    Previews pGroup;
};

} // namespace model
