// The course home, the catalogues, paid courses and what users do with their items.

#include "standin/Demo.h"
#include "standin/api/Actions.h"
#include "standin/api/Records.h"

namespace standin {

namespace {

constexpr int playPoints = 2;
constexpr int recentlyPlayedLimit = 12;

// Content type ids and statistics columns.
constexpr char videoType[] = "97";
constexpr char videoCourseType[] = "99";
constexpr char audioAlbumType[] = "100";
constexpr char audioColumn[] = "6";
constexpr char themeColumn[] = "143";
constexpr char familyColumn[] = "528";

const Item& requireItem(const Call& call, const QString& id) {
    const Item* item = call.catalogue.item(id);
    require(item, "内容不存在");
    return *item;
}

const Group& requireGroup(const Call& call, const QString& id) {
    const Group* group = findById(call.catalogue.groups, id);
    require(group, "课程不存在");
    return *group;
}

// The item of a log request, whose `type_id` is "1" for a video and "2" for a sound.
const Item& loggedItem(const Call& call) {
    const Item& item = requireItem(call, call.parameter("item_id"));
    require(call.parameter("type_id") == (item.audio ? "2" : "1"), "内容类型不正确");
    return item;
}

QJsonObject groupRecord(const Call& call, const Group& group) {
    return {{"typeId", group.id}, {"name", group.title}, {"image_name1", call.url(group.picture)}};
}

QJsonArray shelfRecords(const Call& call, Shelf shelf) {
    QJsonArray groups;
    for (const Group& group : call.catalogue.groups) {
        if (group.shelf != shelf)
            continue;
        QJsonArray items;
        for (const Item& item : group.items)
            items << itemRecord(call, item);
        groups << merged(groupRecord(call, group), {{group.audio ? "sub_music" : "sub_videos", items},
                                                    {"is_cartoon", flag(shelf == Shelf::Cartoon)}});
    }
    return groups;
}

// What the carousel and the recommended sounds say of an item.
QJsonObject homeRecord(const Call& call, const Item& item, const Entry& look) {
    return {{"id", item.id},
            {"name", look.title},
            {"link_url", call.url(item.mediaPath())},
            {"image_name1", call.url(look.picture)},
            {"type_id", item.audio ? audioAlbumType : videoType},
            {"type_name", requireGroup(call, item.groupId).title},
            {"shareurl", call.page("share.php?id=" + item.id)},
            {"user_isfav", flag(call.account().favourites.contains(item.id))}};
}

QJsonObject subjectRecord(const Call& call, const Group& group) {
    return {{"id", group.id},
            {"name", group.title},
            {"image_name1", call.url(group.picture)},
            {"type_id", group.audio ? audioAlbumType : videoCourseType},
            {"ap_f1", group.id},
            {"timelong", ""},
            {"shareurl", call.page("share.php?id=" + group.id)}};
}

QJsonValue courseHome(Call& call) {
    QJsonArray carousel, subjects, sounds, videos;
    for (const Promotion& slide : call.catalogue.carousel) {
        const Item& item = requireItem(call, slide.target);
        carousel << merged(itemRecord(call, item), homeRecord(call, item, slide));
    }
    for (const QString& id : call.catalogue.subjects)
        subjects << subjectRecord(call, requireGroup(call, id));
    for (const QString& id : call.catalogue.recommended) {
        const Item& item = requireItem(call, id);
        if (item.audio)
            sounds << merged(itemRecord(call, item), homeRecord(call, item, item));
        else
            videos << itemRecord(call, item);
    }
    const QJsonObject strip{{"insert_focus", QJsonArray{advertRecord(call, call.catalogue.strip)}}};
    return call.withStatus({{"top_area", carousel},
                            {"recommend_area", strip},
                            {"center_area", subjects},
                            {"bottom_area", sounds},
                            {"bottom_area_bottom", videos}});
}

QJsonValue audioCatalogue(Call& call) {
    return QJsonObject{{"musiclists", shelfRecords(call, Shelf::Audio)},
                       {"column_id", audioColumn},
                       {"top_name", "宝贝电台"}};
}

QJsonValue videoCatalogues(Call& call) {
    const QJsonObject family{{"fairylandlists", shelfRecords(call, Shelf::Family)},
                             {"column_id", familyColumn}};
    return QJsonObject{{"qinzi_fairyland", family},
                       {"theme_course", QJsonObject{{"themelists", shelfRecords(call, Shelf::Theme)}}},
                       {"video_course", QJsonObject{{"animationlists", shelfRecords(call, Shelf::Cartoon)}}},
                       {"column_id", themeColumn}};
}

QJsonValue itemFlags(const Call& call, bool audio) {
    const Account& account = call.account();
    QJsonObject flags;
    for (const QString& id : account.likes + account.favourites + account.downloads) {
        const Item* item = call.catalogue.item(id);
        if (!item || item->audio != audio)
            continue;
        flags[id] = QJsonObject{{"user_islike", flag(account.likes.contains(id))},
                                {"user_isdownload", flag(account.downloads.contains(id))},
                                {"user_isfav", flag(account.favourites.contains(id))},
                                {"is_new", flag(item->isNew)}};
    }
    return flags;
}

QJsonValue favourites(Call& call) {
    const QStringList& ids = call.account().favourites;
    QJsonArray videos, sounds;
    for (const Group& group : call.catalogue.groups) {
        // Clients cannot look these up, and would show them as empty groups.
        if (group.shelf == Shelf::Cartoon || group.shelf == Shelf::Paid)
            continue;
        QJsonArray items;
        for (const Item& item : group.items) {
            if (ids.contains(item.id))
                items << QJsonObject{{"id", item.id}};
        }
        if (!items.isEmpty())
            (group.audio ? sounds : videos) << merged(groupRecord(call, group), {{"sub_resouces", items}});
    }
    return call.withStatus({{"videoFavData", videos}, {"radioFavData", sounds}});
}

QJsonValue paidCourse(Call& call) {
    const Group& course = requireGroup(call, call.parameter("productid"));
    require(course.shelf == Shelf::Paid, "课程不存在");
    QJsonArray items;
    for (const Item& item : course.items) {
        const bool sample = item.number <= demo::freeEpisodes;
        items << merged(itemRecord(call, item), {{"is_free", flag(sample)}, {"is_fee", "1"}});
    }
    return merged(groupRecord(call, course), {{"column_id", course.audio ? audioColumn : themeColumn},
                                              {"is_buy", flag(call.account().purchases.contains(course.id))},
                                              {course.audio ? "audio_list" : "video_list", items}});
}

QJsonValue refreshCloudAddress(Call& call) {
    const Item& item = requireItem(call, call.parameter("item_id"));
    require(!item.audio, "内容类型不正确");
    call.beside = cloudFields(call, item);
    return "";
}

QJsonValue playCounts(Call& call) {
    QJsonArray counts;
    for (const Item& item : requireGroup(call, call.parameter("type_id")).items)
        counts << QJsonObject{{"id", item.id}, {"play_amount", call.amount(Counter::Play, item.id)}};
    return counts;
}

QJsonObject playReply(const Call& call, const Item& item, const QString& prompt) {
    return call.withStatus(
        {{"item_id", item.id}, {"play_amount", call.amount(Counter::Play, item.id)}, {"prompt", prompt}});
}

QJsonValue logPlay(Call& call) {
    const Item& item = loggedItem(call);
    Account& account = call.account();
    call.raise(Counter::Play, item.id);
    ++(item.audio ? account.soundsPlayed : account.videosPlayed);
    account.recentlyPlayed.removeAll(item.id);
    account.recentlyPlayed = (QStringList{item.id} + account.recentlyPlayed).mid(0, recentlyPlayedLimit);
    return playReply(call, item, "");
}

QJsonValue rewardPlay(Call& call) {
    const Item& item = loggedItem(call);
    if (!call.account().registered)
        return playReply(call, item, "");
    call.account().points += playPoints;
    return playReply(call, item, "认真学习，积分+" + text(playPoints));
}

QJsonValue toggleItem(const Call& call, Counter counter, QStringList& list, const char* amountName) {
    const QString id = loggedItem(call).id;
    const bool on = call.toggle(counter, list, id);
    return call.withStatus(
        {{"item_id", id}, {amountName, call.amount(counter, id)}, {"flag", flag(on)}, {"prompt", ""}});
}

QJsonValue logDownload(const Call& call, bool kept) {
    const QString id = loggedItem(call).id;
    call.mark(Counter::Download, call.account().downloads, id, kept);
    return call.withStatus({{"item_id", id}, {"download_amount", call.amount(Counter::Download, id)}});
}

constexpr Action actions[] = {
    {"course.php", "latest_recommend", courseHome},
    {"course.php", "radio_getall", audioCatalogue},
    {"course.php", "qinzi_fairyland_getall", videoCatalogues},
    {"course.php", "radio_get_likedownfav_status", [](Call& call) { return itemFlags(call, true); }},
    {"course.php", "video_get_likedownfav_status", [](Call& call) { return itemFlags(call, false); }},
    {"course.php", "fav_data_getall", favourites},
    {"course.php", "update_baidu_url", refreshCloudAddress},
    {"course.php", "classified_playamount", playCounts},
    {"course.php", "play_log", logPlay},
    {"course.php", "play_log_point", rewardPlay},
    {"course.php", "like_log",
     [](Call& call) { return toggleItem(call, Counter::Like, call.account().likes, "like_amount"); }},
    {"course.php", "fav_log",
     [](Call& call) {
         return toggleItem(call, Counter::Favourite, call.account().favourites, "fav_amount");
     }},
    {"course.php", "download_log", [](Call& call) { return logDownload(call, true); }},
    {"course.php", "download_cancell", [](Call& call) { return logDownload(call, false); }},
    {"homepage.php", "contentlist", paidCourse},
};

} // namespace

Actions courseActions() {
    return actions;
}

} // namespace standin
