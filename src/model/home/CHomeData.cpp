/*
 * Answers questions about a page address by plain substring search in the rule lists. An empty
 * rule matches nothing, and an empty text inside a rule matches every address.
 */
#include "model/home/CHomeData.h"

#include "shell/hubs/CQApp.h"

#include <algorithm>

namespace model {

namespace {

bool holds(const QStringList& rule, const QString& url) {
    return std::any_of(rule.begin(), rule.end(), [&](const QString& part) { return url.contains(part); });
}

} // namespace

// The white list wins: an address that matches both lists stays inside. With isYEHT set, no link
// leaves.
bool CHomeData::checkurljump(const QString& url) const {
    return !shell::CQApp::isYEHT && !holds(awhite, url) && holds(ablack, url);
}

bool CHomeData::checkbarhide(const QString& url) const {
    return holds(app_bar_filter, url);
}

bool CHomeData::checkcommentbarhide(const QString& url) const {
    return holds(app_comment_filter, url);
}

bool CHomeData::checkapptitlehide(const QString& url) const {
    return holds(app_title_filter, url);
}

void CHomeData::setinfo(const QString& title, const QString& url, const QString& type, const QString& field1,
                        const QString& field2, const QString& field3, const QString& id) {
    // The whole notice is replaced, so the old picture is passed back in to survive.
    info = {title, url, info.pic, type, field1, field2, field3, id};
}

} // namespace model
