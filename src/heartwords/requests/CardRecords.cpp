/*
 * Turns server records into the model's groups by two routes. Starter and saved cards are split
 * into sentence, background and sticker, which CardGroups collects in three groups. Catalogues go
 * through readCatalogue(), which makes one group per tag and leaves each item to a function for
 * its kind. Missing placement values get defaults, so an incomplete card can still be read.
 */
#include "heartwords/requests/CardRecords.h"

#include "baselib/values/Numbers.h"

#include <cmath>

namespace heartwords {

using sockets::Record;
using Groups = CXinyinData::Groups;

namespace {

constexpr quint32 ColorBits = 0xFFFFFF;

// Reads base 16, so the text "100" means 256 here but 100 in readSavedCard(). The mask keeps the
// low 24 bits.
quint32 hexColor(const Record& record, const char* key) {
    return baselib::parseInteger(record.text(key), 0, 16) & ColorBits;
}

// A card that was saved from the preview has no placement: the fields are missing or empty.
double numberOr(const Record& record, const QString& key, double fallback) {
    const double value = baselib::json::number(record.value(key), fallback);
    // Empty text is tested apart from the number, so it gives the fallback whatever number() makes
    // of it. NaN and infinity fall back as well.
    return record.text(key).isEmpty() || !std::isfinite(value) ? fallback : value;
}

// The prefix selects the element: "tx_" reads tx_x, tx_y, tx_rotation and tx_scale. A missing
// coordinate becomes NoPlace, which differs from a stated 0.
struct Placement {
    Placement(const Record& card, const QString& prefix)
        : x(numberOr(card, prefix + "x", NoPlace)), y(numberOr(card, prefix + "y", NoPlace)),
          rotation(numberOr(card, prefix + "rotation", 0)), scale(numberOr(card, prefix + "scale", 1)) {
        // A scale of 0 would make the element vanish and a negative one would mirror it, so both
        // count as 1.
        if (scale <= 0)
            scale = 1;
    }

    double x, y, rotation, scale;
};

// The three groups exist even when no card fills them, so all() returns them at fixed positions.
struct CardGroups {
    CXyGroupData sentences{"text", CXinyinData::TYPE_TEXT};
    CXyGroupData backgrounds{"bk", CXinyinData::TYPE_BACKGROUND};
    CXyGroupData stickers{"sprit", CXinyinData::TYPE_SPRITE};

    void addBackground(const Record& card) {
        const QString id = card.text("background_id");
        // Without a picture the background is a plain colour. With one, the same url serves as
        // both the small and the full picture.
        if (const QString url = card.text("background"); url.isEmpty())
            backgrounds.createquad(id, hexColor(card, "background_color"));
        else
            backgrounds.createbkimage(id, url, url, card.integer("width"), card.integer("height"));
    }

    Groups all() const { return {sentences, backgrounds, stickers}; }
};

// toObject() gives an empty object for a missing, null or non-object value, so all of these mean
// no sticker.
std::optional<Record> stickerOf(const Record& card) {
    const QJsonValue sticker = card.value("air_bubble");
    return sticker.toObject().isEmpty() ? std::nullopt : std::optional(Record(sticker));
}

Groups readCatalogue(const QJsonValue& content, int kind, void (*addItem)(CXyGroupData&, const Record&)) {
    Groups groups;
    for (const Record& tag : Record::listOf(content)) {
        // A tag without items still gets its group, so the groups match the tags in number and
        // order.
        groups.emplace_back(tag.text("tname"), kind, tag.text("tag") == "new");
        for (const Record& item : tag.records("sub_info"))
            addItem(groups.back(), item);
    }
    return groups;
}

// Takes no colour from the record, unlike the sentences of cards.
void addSentence(CXyGroupData& group, const Record& item) {
    group.createText(item.text("id"), item.text("info"), item.text("name"), DefaultTextColor);
}

void addBackground(CXyGroupData& group, const Record& item) {
    const QString id = item.text("id");
    const QString small = item.text("path_file1");
    const QString square = item.text("path_file2");
    const QString tall = item.text("path_file3");
    // A colour needs both the small and the tall picture to be absent. Otherwise the square
    // picture wins over the tall one and sets a square size. An item with only the small picture
    // adds nothing.
    if (small.isEmpty() && tall.isEmpty())
        group.createquad(id, hexColor(item, "background"));
    else if (!square.isEmpty())
        group.createbkimage(id, small, square, CardWidth, CardWidth);
    else if (!tall.isEmpty())
        group.createbkimage(id, small, tall, CardWidth, TallCardHeight);
}

// A sticker that states an `x_axis` takes the place of the one before; any other goes to the card's corner.
void addSticker(CXyGroupData& group, const Record& item) {
    const QString url = item.text("path_file3");
    const double place = sockets::truthOf(item.value("x_axis")) ? NoPlace : 0;
    if (!url.isEmpty())
        group.createspimage(item.text("id"), item.text("path_file1"), url, place, place);
}

} // namespace

// Every card adds a sentence and a background, but a sticker only if it has one. Three cards with
// one sticker between them give groups of 3, 3 and 1, so an index in the stickers is not a card's
// index.
Groups readStarterCards(const QJsonValue& content) {
    CardGroups groups;
    for (const Record& card : Record::listOf(content)) {
        groups.sentences.createText(card.text("language_id"), card.text("language"),
                                    card.text("language_info"), hexColor(card, "color"));
        groups.addBackground(card);
        if (const auto sticker = stickerOf(card)) {
            const QString url = sticker->text("chartlet");
            // A missing axis means 0 here, not NoPlace as in a saved card.
            groups.stickers.createspimage(sticker->text("air_bubble_id"), url, url,
                                          numberOr(*sticker, "x_axis", 0), numberOr(*sticker, "y_axis", 0));
        }
    }
    return groups.all();
}

// Reads a single card with the placement that was saved for it. The colour is a decimal number cut
// to 24 bits: 16711680 gives 0xFF0000. A missing colour becomes DefaultTextColor.
Groups readSavedCard(const Record& card) {
    CardGroups groups;

    // Decimal, as the upload sent it.
    const quint32 color = baselib::wrapToUint32(numberOr(card, "color", DefaultTextColor)) & ColorBits;
    const Placement words(card, "tx_");
    groups.sentences.createText(card.text("language_id"), card.text("language"), card.text("language_info"),
                                color, words.x, words.y, words.rotation, words.scale);
    groups.addBackground(card);
    if (const auto sticker = stickerOf(card)) {
        const QString url = sticker->text("chartlet");
        const Placement place(card, "sp_");
        XyElement& element = groups.stickers.createspimage(sticker->text("air_bubble_id"), url, url, place.x,
                                                           place.y, place.rotation, place.scale);
        // Marks only a position that came with the card; a sticker without one stays unmarked.
        element.savedPlace = element.hasPlace();
    }
    return groups.all();
}

// The catalogue readers differ only in the kind given to each group and in the function that reads
// an item.
Groups readSentences(const QJsonValue& content) {
    return readCatalogue(content, CXinyinData::TYPE_TEXT, addSentence);
}

Groups readBackgrounds(const QJsonValue& content) {
    return readCatalogue(content, CXinyinData::TYPE_BACKGROUND, addBackground);
}

Groups readStickers(const QJsonValue& content) {
    return readCatalogue(content, CXinyinData::TYPE_SPRITE, addSticker);
}

} // namespace heartwords
