/*
 * Builds the JSON fragments that the actions put into their replies, from catalogue entries, the
 * account and the call's counters and stored records. The functions change no state; each reads
 * what it needs at the moment of the call, so an action must make its changes before asking for a
 * record. Larger records are composed from smaller ones with merged, where the later fields win.
 */
#include "standin/api/Records.h"

#include "standin/Demo.h"

#include <QDateTime>

namespace standin {

QJsonObject itemRecord(const Call& call, const Item& item) {
    // The one picture fills several thumbnail keys; only the third differs, as an audio item shows
    // its cover there.
    const QJsonObject record{{"id", item.id},
                             {"title", item.title},
                             {"is_new", flag(item.isNew)},
                             {"phone_path_file", call.url(item.mediaPath())},
                             {"thumb_path_file", call.url(item.picture)},
                             {"thumb_path_file2", call.url(item.picture)},
                             {"thumb_path_file3", call.url(item.audio ? item.cover : item.picture)},
                             {"play_amount", call.amount(Counter::Play, item.id)},
                             {"like_amount", call.amount(Counter::Like, item.id)},
                             {"download_amount", call.amount(Counter::Download, item.id)},
                             {"fav_amount", call.amount(Counter::Favourite, item.id)},
                             {"shareUrl", call.page("share.php?id=" + item.id)},
                             {"description", item.about}};
    // Clients tell the kinds apart by `time_long`, so a video must not have it.
    if (item.audio)
        return merged(record, {{"time_long", text(Catalogue::melodySeconds)}, {"show_arrow", "1"}});
    // Only videos get here, so an audio record has neither the cloud address nor its expiry.
    return merged(merged(record, {{"time_long_head", "2"}}), cloudFields(call, item));
}

QJsonObject cloudFields(const Call& call, const Item& item) {
    // A day in seconds, 86400. The expiry counts from the moment of the reply, so each new record
    // extends it, and it is sent as a number, unlike the counters, which are texts.
    constexpr qint64 lifetimeSeconds = 24 * 60 * 60;
    return {{"baidu_path_url", call.url(item.cloudPath())},
            {"baidu_time_exp", QDateTime::currentSecsSinceEpoch() + lifetimeSeconds}};
}

QJsonObject advertRecord(const Call& call, const Promotion& advert) {
    constexpr char webPageType[] = "106";
    // The uid is appended with "&", so an advert's target must already contain a "?" with a first
    // parameter.
    return {{"id", advert.id},
            {"name", advert.title},
            {"link_url", call.page(advert.target + "&uid=" + call.account().uid)},
            {"image_name1", call.url(advert.picture)},
            {"type_id", webPageType},
            {"ap_f1", ""},
            {"ap_f2", ""},
            {"ap_f3", ""},
            {"position", "1"}};
}

// Adds the replies that a catalogue post brings along to the comments stored by users: 3 replies
// and 2 stored comments give "5". An article is not found among the posts and counts stored
// comments only, so articles and posts must not share ids.
QString commentCount(const Call& call, const QString& id) {
    const Post* post = findById(call.catalogue.posts, id);
    return text(call.countRecords("comments", {{"item_id", id}}) + (post ? post->replies.size() : 0));
}

// The Weibo name is made from the last four characters of the uid: "12345678" ends in 5678, and a
// shorter uid appears whole. Without a uid the name is empty, not the bare prefix.
QJsonObject profileFields(const Call& call, const Account& account) {
    return {{"uid", account.uid},
            {"is_status", flag(account.registered)},
            {"username", account.nickname},
            {"wechat_name", account.weChatName},
            {"weibo_name", account.weiboUid.isEmpty() ? QString() : "微博用户" + account.weiboUid.right(4)},
            {"icon", call.url(account.icon)},
            {"points", text(account.points)}};
}

// The stored number decides only whether the account is a member. Each member gets the same demo
// name and picture.
QJsonObject enterpriseFields(const Call& call, const Account& account) {
    const bool member = !account.enterprise.isEmpty();
    return {{"community_name", member ? demo::enterpriseName : ""},
            {"community_image", call.url(member ? "/pictures/avatar-enterprise.jpg" : "")}};
}

QJsonObject badgeFields(const Call& call, const Account& account) {
    // Only the demo account shows community activity, with fixed figures; other accounts get "0"
    // there. The stored value and the photo count are real for both.
    const bool lively = account.uid == demo::uid;
    return {{"notice_new", flag(account.registered)},
            {"fav_isred", "0"},
            {"point2", text(account.storedValue)},
            {"unpublic", text(call.countRecords("photos", {{"uid", account.uid}}))},
            {"unownreply", lively ? "2" : "0"},
            {"unownreplyme", lively ? "1" : "0"},
            {"unlikeme", lively ? "5" : "0"}};
}

// Takes the first object by value, so the caller's own object stays unchanged. A key present in
// both gets the value from the second.
QJsonObject merged(QJsonObject fields, const QJsonObject& more) {
    for (auto field = more.begin(); field != more.end(); ++field)
        fields.insert(field.key(), field.value());
    return fields;
}

} // namespace standin
