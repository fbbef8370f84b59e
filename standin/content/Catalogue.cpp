#include "standin/content/Catalogue.h"

#include "standin/content/ReadFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace standin {

namespace {

constexpr int itemsPerGroupId = 100;
constexpr int firstTopicId = 51;
constexpr int firstArticleId = 7001;
constexpr int firstPostId = 7501;
constexpr int firstGoodsId = 5001;
constexpr int firstSentenceId = 1001;
constexpr int firstBackgroundId = 2001;
constexpr int firstStickerId = 3001;

QString emojiOf(const QJsonValue& entry) {
    return entry.toString().section(' ', 0, 0);
}

QString titleOf(const QJsonValue& entry) {
    return entry.toString().section(' ', 1);
}

QStringList wordsOf(const QJsonValue& text) {
    return text.toString().split(' ');
}

QString idAfter(int firstId, qsizetype count) {
    return QString::number(firstId + count);
}

class CatalogueReader {
public:
    explicit CatalogueReader(const QJsonObject& json) {
        constexpr std::pair<const char*, Shelf> shelves[] = {{"family", Shelf::Family},
                                                             {"theme", Shelf::Theme},
                                                             {"cartoon", Shelf::Cartoon},
                                                             {"audio", Shelf::Audio},
                                                             {"paid", Shelf::Paid}};
        for (const auto& [name, shelf] : shelves) {
            for (const QJsonValue group : json[name].toArray())
                readGroup(group, shelf);
        }
        readHome(json["home"]);
        readParenting(json);
        readPosts(json["posts"].toArray());
        readGoods(json["goods"].toArray());
        readCoupons(json["coupons"].toArray());
        readSentences(json["sentences"].toArray());
        readBackgrounds(json["backgrounds"].toArray());
        readStickers(json["stickers"].toArray());
        for (const QJsonValue card : json["starterCards"].toArray()) {
            result.starterCards << StarterCard{card["sentence"].toString(), card["background"].toString(),
                                               card["sticker"].toString(), card["colour"].toString()};
        }
        for (const QJsonValue box : json["boxes"].toArray())
            draw(box["name"].toString(), Artwork::Box, box);
        for (const QJsonValue avatar : json["avatars"].toArray())
            draw(avatar["name"].toString(), Artwork::Square, avatar);
    }

    Catalogue result;

private:
    // Orders a picture and returns its path.
    QString draw(const QString& name, Artwork artwork) {
        const Artwork::Style style = artwork.style;
        const bool transparent = style == Artwork::Box || style == Artwork::Icon || style == Artwork::Sticker;
        artwork.path = "/pictures/" + name + (transparent ? ".png" : ".jpg");
        result.artworks << artwork;
        result.files[artwork.path] = artwork.path.mid(1);
        return artwork.path;
    }

    QString draw(const QString& name, Artwork::Style style, const QStringList& emoji, int palette) {
        return draw(name, {{}, style, emoji, palette});
    }

    QString draw(const QString& name, Artwork::Style style, const QJsonValue& json) {
        return draw(name, {{},
                           style,
                           wordsOf(json["emoji"]),
                           json["palette"].toInt(),
                           json["title"].toString(),
                           json["about"].toString()});
    }

    static Entry entryOf(const QJsonValue& json, const QString& picture) {
        return {json["id"].toString(), json["title"].toString(), json["about"].toString(), picture};
    }

    void readGroup(const QJsonValue& json, Shelf shelf) {
        Group group{entryOf(json, draw("cover-" + json["id"].toString(), Artwork::Square, json)), shelf,
                    shelf == Shelf::Audio || json["audio"].toBool(), json["price"].toInt()};
        const QJsonArray entries = json["items"].toArray();
        for (const QJsonValue entry : entries) {
            const int number = int(group.items.size()) + 1;
            const int id = group.id.toInt() * itemsPerGroupId + number;
            const QString picture = draw("item-" + QString::number(id), Artwork::Episode,
                                         QStringList{emojiOf(entry)} + wordsOf(json["emoji"]).mid(1),
                                         json["palette"].toInt() + number - 1);
            const QString about = "《" + titleOf(entry) + "》选自“" + group.title + "”。" + group.about;
            const Item item{{QString::number(id), titleOf(entry), about, picture},
                            group.id,
                            group.picture,
                            group.audio,
                            number,
                            json["growing"].toBool() && number == entries.size()};
            addMedia(item);
            group.items << item;
        }
        result.groups << group;
    }

    void addMedia(const Item& item) {
        const int turn = item.groupId.toInt() + item.number;
        if (item.audio)
            result.files[item.mediaPath()] = Catalogue::melodyFile(turn % Catalogue::melodyCount);
        else
            for (const QString& path : {item.mediaPath(), item.cloudPath()})
                result.files[path] = Catalogue::clipFile(turn % Catalogue::clipCount);
    }

    Promotion promotionOf(const QJsonValue& json, Artwork::Style style) {
        return {entryOf(json, draw("advert-" + json["id"].toString(), style, json)),
                json["target"].toString()};
    }

    void readHome(const QJsonValue& json) {
        for (const QJsonValue slide : json["carousel"].toArray())
            result.carousel << promotionOf(slide, Artwork::Carousel);
        result.strip = promotionOf(json["strip"], Artwork::Strip);
        result.opening = promotionOf(json["opening"], Artwork::Poster);
        result.subjects = wordsOf(json["subjects"]);
        result.recommended = wordsOf(json["videos"]) + wordsOf(json["sounds"]);
    }

    void readParenting(const QJsonObject& json) {
        for (const QJsonValue topic : json["topics"].toArray()) {
            const QString id = idAfter(firstTopicId, result.topics.size());
            result.topics << Entry{
                id, titleOf(topic), {}, draw("topic-" + id, Artwork::Icon, {emojiOf(topic)}, 0)};
        }
        for (const QJsonValue article : json["articles"].toArray()) {
            const QString id = idAfter(firstArticleId, result.articles.size());
            const QStringList emoji = wordsOf(article["emoji"]);
            result.articles << Article{{id, article["title"].toString(), article["about"].toString(),
                                        draw("article-" + id, Artwork::Episode, emoji, id.toInt())},
                                       draw("article-square-" + id, Artwork::Square, emoji, id.toInt()),
                                       article["topic"].toInt()};
        }
    }

    void readPosts(const QJsonArray& posts) {
        for (const QJsonValue json : posts) {
            const QString id = idAfter(firstPostId, result.posts.size());
            Post post{{id, titleOf(json["author"]), json["about"].toString(),
                       draw("post-" + id, Artwork::Episode, json)},
                      emojiOf(json["author"])};
            for (const QJsonValue reply : json["replies"].toArray()) {
                const QString line = titleOf(reply);
                post.replies << Post{{{}, line.section(' ', 0, 0), line.section(' ', 1)}, emojiOf(reply)};
            }
            result.posts << post;
        }
    }

    void readGoods(const QJsonArray& list) {
        for (const QJsonValue json : list) {
            const QString id = idAfter(firstGoodsId, result.goods.size());
            Goods goods{entryOf(json, draw("goods-" + id, Artwork::Square, json)), json["tag"].toString(),
                        json["price"].toInt(), json["points"].toInt()};
            goods.id = id;
            result.goods << goods;
        }
    }

    void readCoupons(const QJsonArray& coupons) {
        for (const QJsonValue json : coupons) {
            result.coupons << Coupon{
                entryOf(json, draw("coupon-" + json["id"].toString(), Artwork::Square, json)),
                json["points"].toInt(), json["stock"].toInt()};
        }
    }

    void readSentences(const QJsonArray& groups) {
        for (const QJsonValue group : groups) {
            for (const QJsonValue line : group["items"].toArray()) {
                const QString text = line.toString();
                const QString id = idAfter(firstSentenceId, result.sentences.size());
                result.sentences << CardElement{{id, QString(text).replace('\n', "，"), text},
                                                group["tag"].toString()};
            }
        }
    }

    void readBackgrounds(const QJsonArray& groups) {
        for (const QJsonValue group : groups) {
            for (const QJsonValue entry : group["items"].toArray()) {
                CardElement paper{{idAfter(firstBackgroundId, result.backgrounds.size())},
                                  group["tag"].toString()};
                paper.tall = group["tall"].toBool();
                if (entry.isString()) {
                    paper.colour = entry.toString();
                } else {
                    paper.picture =
                        draw("paper-" + paper.id, paper.tall ? Artwork::TallPaper : Artwork::Paper, entry);
                    paper.thumbnail = draw("paper-small-" + paper.id, Artwork::PaperThumbnail, entry);
                }
                result.backgrounds << paper;
            }
        }
    }

    void readStickers(const QJsonArray& groups) {
        for (const QJsonValue group : groups) {
            for (const QString& emoji : wordsOf(group["emoji"])) {
                const QString id = idAfter(firstStickerId, result.stickers.size());
                result.stickers << CardElement{
                    {id, {}, {}, draw("sticker-" + id, Artwork::Sticker, {emoji}, 0)},
                    group["tag"].toString(),
                    draw("sticker-small-" + id, Artwork::Icon, {emoji}, 0)};
            }
        }
    }
};

} // namespace

Catalogue Catalogue::load(const QString& path) {
    const QJsonObject json = QJsonDocument::fromJson(readFile(path)).object();
    if (json.isEmpty())
        throw std::runtime_error("Cannot read the demo catalogue " + path.toStdString());
    return CatalogueReader(json).result;
}

const Item* Catalogue::item(const QString& id) const {
    const Group* group = findById(groups, QString::number(id.toInt() / itemsPerGroupId));
    return group ? findById(group->items, id) : nullptr;
}

} // namespace standin
