#pragma once

// The demo content as "catalogue.json" lists it. The generator draws its pictures and the server answers from
// it. An entry in the file is a text that begins with its emoji: "🐰 小兔子乖乖".

#include <QHash>
#include <QList>
#include <QStringList>

namespace standin {

enum class Shelf { Family, Theme, Cartoon, Audio, Paid };

// Something with an id, a title and a picture at a path of the server.
struct Entry {
    QString id;
    QString title;
    QString about;
    QString picture;
};

struct Item : Entry {
    QString groupId;
    // Its group's square cover.
    QString cover;
    bool audio = false;
    // Counted from 1.
    int number = 0;
    bool isNew = false;

    QString mediaPath() const { return "/media/" + id + (audio ? ".mp3" : ".mp4"); }
    QString cloudPath() const { return "/cloud/" + id + ".mp4"; }
};

struct Group : Entry {
    Shelf shelf = Shelf::Family;
    bool audio = false;
    // In yuan, for paid courses.
    int price = 0;
    QList<Item> items;
};

struct Article : Entry {
    QString squarePicture;
    // An index into the topics.
    int topic = 0;
};

// Something said in the community: `title` is who said it and `about` what they said.
struct Post : Entry {
    QString emoji;
    QList<Post> replies;
};

// Goods have a price either in yuan or in points.
struct Goods : Entry {
    QString tag;
    int price = 0;
    int points = 0;
};

struct Coupon : Entry {
    int points = 0;
    int stock = 0;
};

// A banner or an advert. `target` is an item id for the carousel and a page below the web root for the rest.
struct Promotion : Entry {
    QString target;
};

// A sentence (`about` is its text), a background or a sticker of the heart-words editor.
struct CardElement : Entry {
    QString tag;
    QString thumbnail;
    // RRGGBB, for a background without a picture.
    QString colour;
    bool tall = false;
};

struct StarterCard {
    QString sentence;
    QString background;
    QString sticker;
    QString colour;
};

// A picture for the generator to draw.
struct Artwork {
    enum Style {
        Episode,
        Square,
        Carousel,
        Strip,
        Poster,
        Box,
        Icon,
        Sticker,
        Paper,
        TallPaper,
        PaperThumbnail
    };

    QString path;
    Style style;
    // The subject first, then its companions.
    QStringList emoji;
    int palette;
    QString title;
    QString subtitle;
};

struct Catalogue {
    // All items share these few recordings, each under an address of its own.
    static constexpr int melodyCount = 4;
    static constexpr int melodySeconds = 24;
    static constexpr int clipCount = 3;
    static constexpr int clipSeconds = 8;
    static QString melodyFile(int index) { return "melody-" + QString::number(index) + ".mp3"; }
    static QString clipFile(int index) { return "clip-" + QString::number(index) + ".mp4"; }

    // Throws std::runtime_error when the file is missing or malformed.
    static Catalogue load(const QString& path);

    const Item* item(const QString& id) const;
    // The generated file that a path of the server stands for, or an empty text.
    QString fileAt(const QString& path) const { return files.value(path); }

    QList<Group> groups;
    QList<Entry> topics;
    QList<Article> articles;
    QList<Post> posts;
    QList<Goods> goods;
    QList<Coupon> coupons;
    QList<Promotion> carousel;
    Promotion strip;
    Promotion opening;
    // Ids of the groups and items on the course home.
    QStringList subjects;
    QStringList recommended;

    QList<CardElement> sentences;
    QList<CardElement> backgrounds;
    QList<CardElement> stickers;
    QList<StarterCard> starterCards;

    QList<Artwork> artworks;
    QHash<QString, QString> files;
};

template <typename T>
const T* findById(const QList<T>& entries, const QString& id) {
    for (const T& entry : entries) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

} // namespace standin
