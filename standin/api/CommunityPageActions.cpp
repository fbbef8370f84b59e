// The pages that people read and write in: the community, articles, comments and what a shared link shows.

#include "standin/api/PageActions.h"
#include "standin/api/Records.h"

namespace standin {

namespace {

QJsonObject authorFields(const Call& call, const QJsonValue& uid) {
    const Account* author = call.state.findAccount(uid.toString());
    return {{"author", author && !author->nickname.isEmpty() ? author->nickname : "云豚访客"},
            {"icon", author ? author->icon : QString()},
            {"emoji", "🐬"},
            {"own", uid == call.account().uid}};
}

QJsonObject withCounters(const Call& call, const QJsonObject& record) {
    const QString id = record["id"].toString();
    return merged(record, {{"liked", call.account().likes.contains(id)},
                           {"favoured", call.account().favourites.contains(id)},
                           {"likes", call.amount(Counter::Like, id)},
                           {"favourites", call.amount(Counter::Favourite, id)},
                           {"commentCount", commentCount(call, id)}});
}

QJsonObject postRecord(const Post& post) {
    return {{"id", post.id},
            {"author", post.title},
            {"emoji", post.emoji},
            {"text", post.about},
            {"picture", post.picture}};
}

QJsonObject photoRecord(const Call& call, const QJsonObject& photo) {
    return merged(authorFields(call, photo["uid"]),
                  {{"id", photo["id"]}, {"text", photo["title"]}, {"picture", photo["picture"]}});
}

QJsonObject articleRecord(const Call& call, const Article& article) {
    return merged(entryRecord(article), {{"topic", call.catalogue.topics.value(article.topic).title},
                                         {"thumbnail", article.squarePicture}});
}

// The newest comes first.
QJsonArray photoRecords(const Call& call, const QJsonObject& values) {
    QJsonArray photos;
    for (const QJsonObject& photo : call.records("photos", values))
        photos.prepend(withCounters(call, photoRecord(call, photo)));
    return photos;
}

QJsonValue community(Call& call) {
    QJsonArray posts = photoRecords(call, {{"outside", "1"}});
    for (const Post& post : call.catalogue.posts)
        posts << withCounters(call, postRecord(post));
    QJsonArray articles;
    for (const Article& article : call.catalogue.articles)
        articles << articleRecord(call, article);
    return QJsonObject{{"posts", posts}, {"articles", articles}};
}

QJsonValue enterprisePosts(Call& call) {
    require(!call.account().enterprise.isEmpty(), "您还没有加入企业");
    return merged(enterpriseFields(call, call.account()),
                  {{"posts", photoRecords(call, {{"outside", "0"}})}});
}

QJsonArray commentRecords(const Call& call, const QJsonObject& values) {
    QJsonArray comments;
    for (const QJsonObject& comment : call.records("comments", values))
        comments.prepend(merged(comment, authorFields(call, comment["uid"])));
    return comments;
}

// The article or post of the request's `id`.
QJsonObject subjectRecord(const Call& call) {
    const QString id = call.parameter("id");
    if (const Article* article = findById(call.catalogue.articles, id))
        return articleRecord(call, *article);
    if (const Post* post = findById(call.catalogue.posts, id))
        return postRecord(*post);
    const QJsonObject photo = call.state.findRecord("photos", id);
    require(!photo.isEmpty(), "内容不存在");
    return photoRecord(call, photo);
}

QJsonValue thread(Call& call) {
    const QString id = call.parameter("id");
    QJsonArray comments = commentRecords(call, {{"item_id", id}});
    if (const Post* post = findById(call.catalogue.posts, id)) {
        for (const Post& reply : post->replies)
            comments << postRecord(reply);
    }
    return merged(withCounters(call, subjectRecord(call)), {{"comments", comments}});
}

QJsonValue addComment(Call& call) {
    const QString said = call.parameter("text").trimmed();
    require(!said.isEmpty(), "请输入评论内容");
    const QString id = call.state.addRecord("comments", {{"uid", call.account().uid},
                                                         {"item_id", subjectRecord(call).value("id")},
                                                         {"text", said},
                                                         {"to", call.parameter("to")}});
    ++call.account().commentsWritten;
    return id;
}

QJsonValue removeOwn(const Call& call, const QString& collection) {
    const QJsonObject record = call.state.findRecord(collection, call.parameter("id"));
    require(record["uid"] == call.account().uid, "只能删除自己的内容");
    return call.state.records[collection].removeOne(record);
}

QJsonValue shared(Call& call) {
    const QString id = call.parameter("id");
    const Entry* entry = call.catalogue.item(id);
    if (!entry)
        entry = findById(call.catalogue.groups, id);
    if (!entry)
        entry = findById(call.catalogue.articles, id);
    require(entry, "内容不存在");
    return entryRecord(*entry);
}

constexpr PageAction actions[] = {
    {"community", community},
    {"enterprise", enterprisePosts},
    {"own_posts",
     [](Call& call) -> QJsonValue {
         return photoRecords(call, {{"uid", call.account().uid}});
     }},
    {"own_comments",
     [](Call& call) -> QJsonValue {
         return commentRecords(call, {{"uid", call.account().uid}});
     }},
    {"thread", thread},
    {"add_comment", addComment, "POST"},
    {"remove_comment", [](Call& call) { return removeOwn(call, "comments"); }, "POST"},
    {"remove_post", [](Call& call) { return removeOwn(call, "photos"); }, "POST"},
    {"entry", shared, "GET", PageAction::Public},
};

} // namespace

PageActions communityPageActions() {
    return actions;
}

} // namespace standin
