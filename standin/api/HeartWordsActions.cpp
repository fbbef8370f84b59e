// The heart-words editor: its templates, and the cards that users save and open again.

#include "standin/api/Actions.h"
#include "standin/api/Records.h"

namespace standin {

namespace {

// A background that is not tall gives a square card: cardRecord sends this width as the height
// too, so the size is either 1125 x 1125 or 1125 x 2436.
constexpr int cardWidth = 1125;
constexpr int tallCardHeight = 2436;

// The corner of a starter card's sticker: centred above the sentence.
constexpr char stickerLeft[] = "412";
constexpr char stickerTop[] = "100";

// The form fields that savedCard copies back unchanged, under the names that saveCard stored them
// with. A field that is neither listed here nor read by cardRecord is kept in the record but does
// not reach the reply.
constexpr const char* placementNames[] = {"color", "tx_x", "tx_y",        "tx_rotation", "tx_scale",
                                          "sp_x",  "sp_y", "sp_rotation", "sp_scale"};

// Falls back to a default-constructed element when the id is unknown, so cardRecord can read its
// fields without a null check and a card with an outdated id still opens.
CardElement elementOf(const QList<CardElement>& elements, const QString& id) {
    const CardElement* element = findById(elements, id);
    return element ? *element : CardElement();
}

// The fields that a starter card and a saved card share.
QJsonObject cardRecord(const Call& call, const QString& sentenceId, const QString& backgroundId,
                       const QString& stickerId) {
    const CardElement sentence = elementOf(call.catalogue.sentences, sentenceId);
    const CardElement background = elementOf(call.catalogue.backgrounds, backgroundId);
    // The sentence's text goes out as "language" and its title as "language_info". A background
    // without a colour of its own counts as white. The sizes are sent as texts, not as numbers.
    QJsonObject card{{"language_id", sentence.id},
                     {"language", sentence.about},
                     {"language_info", sentence.title},
                     {"background_id", background.id},
                     {"background", call.url(background.picture)},
                     {"background_color", background.colour.isEmpty() ? "FFFFFF" : background.colour},
                     {"width", text(cardWidth)},
                     {"height", text(background.tall ? tallCardHeight : cardWidth)}};
    // The sticker is optional. For an id that is not among the stickers the "air_bubble" key is
    // left out altogether, unlike the sentence and background keys, which are present in any case.
    if (const CardElement* sticker = findById(call.catalogue.stickers, stickerId)) {
        card["air_bubble"] = QJsonObject{{"air_bubble_id", sticker->id},
                                         {"chartlet", call.url(sticker->picture)},
                                         {"x_axis", stickerLeft},
                                         {"y_axis", stickerTop}};
    }
    return card;
}

QJsonValue starterCards(Call& call) {
    QJsonArray cards;
    for (const StarterCard& card : call.catalogue.starterCards)
        cards << merged(cardRecord(call, card.sentence, card.background, card.sticker),
                        {{"color", card.colour}});
    return cards;
}

// One group for each tag; the last is marked as new.
QJsonArray byTag(const QList<CardElement>& elements,
                 const std::function<QJsonObject(const CardElement&)>& fields) {
    // The hash has no dependable order, so this list keeps the tags in the order of their first
    // appearance. Elements tagged a, b, a give two groups: a with two items, then b with one.
    QStringList tags;
    QHash<QString, QJsonArray> items;
    for (const CardElement& element : elements) {
        if (!tags.contains(element.tag))
            tags << element.tag;
        // The hash creates an empty array at a tag's first element. The id is merged here, so the
        // callers' functions need not supply it.
        items[element.tag] << merged(fields(element), {{"id", element.id}});
    }
    QJsonArray groups;
    // Tags are unique in the list, so comparing the text with the last one marks a single group.
    // Without elements the loop body does not run, and the last tag of an empty list is never
    // asked for.
    for (const QString& tag : std::as_const(tags))
        groups << QJsonObject{
            {"tname", tag}, {"tag", tag == tags.constLast() ? "new" : ""}, {"sub_info", items[tag]}};
    return groups;
}

QJsonValue sentences(Call& call) {
    return byTag(call.catalogue.sentences, [](const CardElement& sentence) {
        return QJsonObject{{"info", sentence.about}, {"name", sentence.title}};
    });
}

// The full picture goes into one of two keys by shape: "path_file2" for a square background,
// "path_file3" for a tall one. The other key is sent empty. The lambda may hold the call by
// reference because byTag has finished with it before returning.
QJsonValue backgrounds(Call& call) {
    return byTag(call.catalogue.backgrounds, [&](const CardElement& background) {
        const QString picture = call.url(background.picture);
        return QJsonObject{{"path_file1", call.url(background.thumbnail)},
                           {"path_file2", background.tall ? QString("") : picture},
                           {"path_file3", background.tall ? picture : QString("")},
                           {"background", background.colour}};
    });
}

QJsonValue stickers(Call& call) {
    return byTag(call.catalogue.stickers, [&](const CardElement& sticker) {
        return QJsonObject{{"path_file1", call.url(sticker.thumbnail)},
                           {"path_file3", call.url(sticker.picture)},
                           {"x_axis", stickerLeft}};
    });
}

// Stores the form's text fields as they were sent, whatever their names, and replies with the new
// record's id, which savedCard takes to open the card again.
QJsonValue saveCard(Call& call) {
    require(!call.request.field("uid").isEmpty(), "上传的内容不完整");
    QJsonObject card;
    for (const auto& [name, value] : call.request.fields)
        card[name] = value;
    const QByteArray picture = call.request.upload("file");
    // A form without a picture is still saved. Its path stays empty and no upload is stored.
    const QString path = picture.isEmpty() ? QString() : call.state.addUpload(picture);
    // The account's uid and the stored path are merged last, so they replace form fields of the
    // same names. savedCard relies on this uid to tell whose card it is.
    const QString id =
        call.state.addRecord("cards", merged(card, {{"uid", call.account().uid}, {"picture", path}}));
    return QJsonObject{{"id", id}, {"url", call.url(path)}};
}

QJsonValue savedCard(Call& call) {
    const QJsonObject saved = call.state.findRecord("cards", call.parameter("id"));
    // A card of another account is refused with the message that the card does not exist.
    require(saved["uid"] == call.account().uid, "卡片不存在");
    // In the saved form "language", "background" and "air_bubble" hold ids, while in the reply the
    // first two hold a text and a picture address. The record therefore has to be rebuilt from the
    // catalogue and cannot be returned as stored.
    QJsonObject card = cardRecord(call, saved["language"].toString(), saved["background"].toString(),
                                  saved["air_bubble"].toString());
    // A card saved from the preview has a colour but no placement.
    for (const char* name : placementNames) {
        if (saved.contains(name))
            card[name] = saved[name];
    }
    return card;
}

// Script, action and handler of each request. Only the upload names a method; the other rows keep
// the default.
constexpr Action actions[] = {
    {"heartlan.php", "heartlan_init", starterCards},
    {"heartlan.php", "language", sentences},
    {"heartlan.php", "choose_background", backgrounds},
    {"heartlan.php", "choose_air_bubble", stickers},
    {"heartlan.php", "heartlan_edit_init", savedCard},
    {"heartlan.php", "uploaded_user_content", saveCard, "POST"},
};

} // namespace

Actions heartWordsActions() {
    return actions;
}

} // namespace standin
