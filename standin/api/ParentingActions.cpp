// The news feed, the parenting circle and the counters of articles and community posts.

#include "standin/api/Actions.h"
#include "standin/api/Records.h"

#include <QDate>

namespace standin {

namespace {

constexpr int articlesPerDay = 3;
// Serves as a length and as a position: parentingHome shows the first five articles in one list
// and the next five in another.
constexpr int shortListLength = 5;

// Expects an article from the catalogue, which also guarantees that the catalogue's first article
// exists for the "is_new" test. Only that first article is marked as new.
QJsonObject articleRecord(const Call& call, const Article& article, bool featured = false) {
    // An article's topic is a position in the topic list. A position outside the list gives a
    // default entry instead of failing.
    const Entry topic = call.catalogue.topics.value(article.topic);
    const Account& account = call.account();
    const QString favourites = call.amount(Counter::Favourite, article.id);
    const QString comments = commentCount(call, article.id);
    // Favourites and comments are each sent under two keys, so both copies come from one variable
    // and cannot differ. "infotag" packs the topic's picture address and title into one text,
    // separated by a comma.
    return {{"id", article.id},
            {"title", article.title},
            // A day's first article is shown wide, the others square.
            {"icon_index", call.url(featured ? article.picture : article.squarePicture)},
            {"thumb", call.url(article.squarePicture)},
            {"infotag", call.url(topic.picture) + ',' + topic.title},
            {"fav_amount", favourites},
            {"hotNum", favourites},
            {"com_total", comments},
            {"comment_amount", comments},
            {"hit_amount", call.amount(Counter::Play, article.id)},
            {"link", call.signedPage("html/#/infodetail?id=" + article.id)},
            // Here any text but the empty one means yes, even "0".
            {"is_fav", account.favourites.contains(article.id) ? "1" : ""},
            {"is_new", flag(call.catalogue.articles.first().id == article.id)},
            {"ztop", "0"}};
}

// The list of records is empty only while the first article is being added, so that one alone can
// become the wide record.
QJsonArray articleRecords(const Call& call, const QList<Article>& articles, bool firstIsFeatured = false) {
    QJsonArray records;
    for (const Article& article : articles)
        records << articleRecord(call, article, firstIsFeatured && records.isEmpty());
    return records;
}

QJsonValue parentingHome(Call& call) {
    const QList<Article>& articles = call.catalogue.articles;
    QJsonArray days;
    // Dates come from the position in the list alone: each slice is dated one day before the
    // previous one. Seven articles give slices of 3, 3 and 1, dated today, yesterday and the day
    // before. The number of days is read before the new one is appended, so the first slice gets
    // an offset of 0.
    for (qsizetype first = 0; first < articles.size(); first += articlesPerDay) {
        days << QJsonObject{{"start_date", QDate::currentDate().addDays(-days.size()).toString(Qt::ISODate)},
                            {"sub_info", articleRecords(call, articles.mid(first, articlesPerDay), true)}};
    }
    // "recent_reply" takes articles 1 to 5 and "topic_top5" articles 6 to 10. A shorter catalogue
    // just shortens the lists: with seven articles the latter holds two.
    return call.withStatus(
        {{"insert_focus", QJsonArray{advertRecord(call, call.catalogue.strip)}},
         {"topic_top5", articleRecords(call, articles.mid(shortListLength, shortListLength))},
         {"recent_update", days},
         {"recent_reply", articleRecords(call, articles.mid(0, shortListLength))}});
}

QJsonValue parentingTopics(Call& call) {
    QJsonArray tabs;
    for (const Entry& topic : call.catalogue.topics) {
        QList<Article> articles = call.catalogue.articles;
        // One tab is added in each round, so the number of tabs so far equals the position of the
        // current topic. A topic without articles must still get its tab, or the later topics
        // would be matched with the wrong articles. The filter works on a copy and leaves the
        // catalogue intact.
        articles.removeIf([&](const Article& article) { return article.topic != tabs.size(); });
        tabs << QJsonObject{{"link_tabid", topic.id}, {"sub_infos", articleRecords(call, articles)}};
    }
    return call.withStatus({{"parenting_topics", tabs}});
}

// Clients ask when the user leaves an article, so this is where a reading counts.
QJsonValue articleCounters(Call& call) {
    const Article* article = findById(call.catalogue.articles, call.parameter("item_id"));
    require(article, "文章不存在");
    // Counts before the record is built, so the "hit_amount" in the reply includes this reading.
    // An unknown article has been refused by then and gets no counter.
    call.raise(Counter::Play, article->id);
    return call.withStatus({{"article_info", articleRecord(call, *article)}});
}

// Articles and posts report the same figures under different names.
struct Names {
    const char* liked;
    const char* favoured;
    const char* likes;
    const char* favourites;
};
constexpr Names articleNames{"is_like", "is_fav", "like_num", "fav_num"};
constexpr Names postNames{"b_like", "b_fav", "like_amount", "fav_amount"};

// Flips the user's like or favourite of an article or a post and reports the new state under the
// given names. The id is not tied to either list; only an empty one is refused.
QJsonValue toggle(const Call& call, Counter counter, const Names& names) {
    const QString id = call.parameter("item_id");
    require(!id.isEmpty(), "内容不存在");
    Account& account = call.account();
    // Any counter other than Like works on the favourites, so callers should pass only Like or
    // Favourite. The account is held by reference, and the flags and figures below are read after
    // the change.
    call.toggle(counter, counter == Counter::Like ? account.likes : account.favourites, id);
    return call.withStatus({{names.liked, flag(account.likes.contains(id))},
                            {names.favoured, flag(account.favourites.contains(id))},
                            {names.likes, call.amount(Counter::Like, id)},
                            {names.favourites, call.amount(Counter::Favourite, id)},
                            {"comment_amount", commentCount(call, id)}});
}

// The last four rows share one handler; their lambdas fix the counter and the set of names,
// because a handler receives nothing but the call.
constexpr Action actions[] = {
    {"parenting.php", "parenting_index_new", parentingHome},
    {"parenting.php", "get_parenting_topics", parentingTopics},
    {"parenting.php", "update_article_param", articleCounters},
    {"parenting.php", "fav_change",
     [](Call& call) { return toggle(call, Counter::Favourite, articleNames); }},
    {"parenting.php", "like_change_art",
     [](Call& call) { return toggle(call, Counter::Like, articleNames); }},
    {"home.php", "fav_log", [](Call& call) { return toggle(call, Counter::Favourite, postNames); }},
    {"home.php", "like_log", [](Call& call) { return toggle(call, Counter::Like, postNames); }},
};

} // namespace

Actions parentingActions() {
    return actions;
}

} // namespace standin
