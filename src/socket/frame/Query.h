#pragma once

// The address of one action. Parameters go out in the order of adding, which the server relies on.
//
//     Query(script::Course, "play_log").uid().add("item_id", id).token().deviceId()

#include "baselib/values/UrlBuilder.h"

namespace sockets {

namespace script {
inline constexpr const char* Index = "index.php";
inline constexpr const char* UserCenter = "usercenter.php";
inline constexpr const char* Api = "api.php";
inline constexpr const char* Course = "course.php";
inline constexpr const char* Parenting = "parenting.php";
inline constexpr const char* Home = "home.php";
inline constexpr const char* HomePage = "homepage.php";
inline constexpr const char* HeartWords = "heartlan.php";
} // namespace script

class Query {
public:
    Query(const char* script, const char* action);

    // The most common form: the user id, the token and the device id.
    static Query plain(const char* script, const char* action);

    // The value is percent-encoded.
    Query& add(const char* key, const QString& value);

    Query& uid();
    Query& token();
    Query& smsToken();
    Query& deviceId();

    // An address ends in a fresh UUID unless it says otherwise.
    Query& withoutUuid();

    QString url() const;

private:
    baselib::UrlBuilder m_url;
    bool m_endsInUuid = true;
};

} // namespace sockets
