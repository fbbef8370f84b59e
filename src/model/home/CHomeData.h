#pragma once

// The server's rules for web pages: which bars a page hides, and which links leave the application. A rule
// is a list of texts, and holds for an address that contains any of them.

#include "model/adverts/CCIdata.h"
#include "model/base/CDataBase.h"

#include <QStringList>

namespace model {

struct CHomeData : DirtyFlag {
    // Whether the link opens in the external browser.
    bool checkurljump(const QString& url) const;
    bool checkbarhide(const QString& url) const;
    bool checkcommentbarhide(const QString& url) const;
    bool checkapptitlehide(const QString& url) const;

    void setinfo(const QString& title, const QString& url, const QString& type, const QString& field1,
                 const QString& field2, const QString& field3, const QString& id);

    // A notice.
    CCIdata info;

    QStringList app_title_filter;
    QStringList app_comment_filter;
    QStringList app_bar_filter;
    QStringList awhite;
    QStringList ablack;
};

} // namespace model
