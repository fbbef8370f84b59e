/*
 * Builds an address step by step: the constructor puts the action first, and each parameter call
 * appends one pair and returns the query itself, so the calls chain in the order in which the
 * pairs go out. The UUID is not stored but added when the address is read.
 */
#include "socket/frame/Query.h"

#include "baselib/settings/Settings.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"

namespace sockets {

using shell::CGlobalData;

Query::Query(const char* script, const char* action) : m_url(CGlobalData::prefix_url + script) {
    add("action", action);
}

Query Query::plain(const char* script, const char* action) {
    return Query(script, action).uid().token().deviceId();
}

Query& Query::add(const char* key, const QString& value) {
    m_url.add(key, value);
    return *this;
}

Query& Query::uid() {
    return add("uid", CGlobalData::g_userinfo->user_ID);
}

// The server compares both tokens as they are, Base64 signs included.
Query& Query::token() {
    m_url.addRaw("token", CGlobalData::verkey);
    return *this;
}

Query& Query::smsToken() {
    m_url.addRaw("smstoken", baselib::Settings::current().smsToken);
    return *this;
}

Query& Query::deviceId() {
    return add("device_id", shell::CExchageInfo::instance().guid);
}

Query& Query::withoutUuid() {
    m_endsInUuid = false;
    return *this;
}

QString Query::url() const {
    // Adds to a copy, so a second call yields one new UUID instead of two in a row.
    return m_endsInUuid ? baselib::UrlBuilder(m_url).addUuid().text() : m_url.text();
}

} // namespace sockets
