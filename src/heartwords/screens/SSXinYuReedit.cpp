/*
 * Requests a saved card by its id, stores its groups in the shared template model and opens the
 * card in the inherited editor.
 */
#include "heartwords/screens/SSXinYuReedit.h"

#include "heartwords/requests/CSKXinYu.h"
#include "heartwords/requests/CardRecords.h"
#include "shell/hubs/CGlobalData.h"

namespace heartwords {

using shell::CGlobalData;

void SSXinYuReedit::setid(const QString& id) {
    CGlobalData::g_skxinyu->reeditdataSend(id, platform::guard(this, &SSXinYuReedit::openSavedCard));
}

void SSXinYuReedit::openSavedCard(const QJsonValue& content) {
    CXinyinData& templates = *CGlobalData::g_xinyudata;
    // Must come before the lookups, which ask the model for the saved card's parts by type.
    templates.acustomer = readSavedCard(sockets::Record(content));
    setparam({.bk = templates.getcustomerdata(CXinyinData::TYPE_BACKGROUND),
              .sp = templates.getcustomerdata(CXinyinData::TYPE_SPRITE),
              .txt = templates.getcustomerdata(CXinyinData::TYPE_TEXT)});
}

} // namespace heartwords
