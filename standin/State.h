#pragma once

// Everything that the stand-in remembers between requests and, with a state folder, between runs.

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <map>

namespace standin {

// A visitor or a registered user.
struct Account {
    QString uid;
    QString phone;
    QString passwordDigest;
    QString weChatName;
    QString weiboUid;
    QString nickname;
    QString babyName;
    QString babyBirth;
    QString babySex;
    // Paths on this server.
    QString icon;
    QString babyIcon;
    QString enterprise;

    // The days on which the daily box was last shown and last claimed.
    QString boxSeenOn;
    QString boxClaimedOn;

    bool registered = false;
    bool skipsOpenings = false;
    bool hasNewcomerReward = true;

    int points = 0;
    int storedValue = 0;
    int logins = 0;
    int videosPlayed = 0;
    int soundsPlayed = 0;
    int commentsWritten = 0;

    // Ids of items, articles and posts, which never collide.
    QStringList likes;
    QStringList favourites;
    QStringList downloads;
    // The newest comes first.
    QStringList recentlyPlayed;
    // Product ids and coupon ids.
    QStringList purchases;
    QStringList coupons;

    void setPassword(const QString& password);
    bool hasPassword(const QString& password) const;
};

struct Device {
    // The account in use, and the one that signing out returns to.
    QString uid;
    QString visitorUid;
    // False until its user has skipped, signed in or registered.
    bool known = false;
};

struct State {
    // A state with the demo account alone.
    static State initial();
    static State fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // Adds a device that has not been seen before, with a visitor's account.
    Device& device(const QString& id);
    Account& accountOfDevice(const QString& id) { return accounts[device(id).uid]; }
    Account& addAccount();
    Account* findAccount(const QString& uid);
    Account* findAccount(QString Account::*field, const QString& value);

    // Adds a record to a collection, gives it an "id" and returns that.
    QString addRecord(const QString& collection, QJsonObject record);
    QJsonObject findRecord(const QString& collection, const QString& id) const;
    // Keeps a picture and returns the path at which it is served.
    QString addUpload(const QByteArray& picture);
    QString nextId() { return QString::number(++lastId); }

    std::map<QString, Account> accounts;
    std::map<QString, Device> devices;
    // What users have added to the catalogue's counters, by counter and id: "play/10101".
    QMap<QString, int> counters;
    QStringList redeemedCards;
    // Oldest first, by collection: "cards" (heart-words), "photos", "feedback", "shares", "payments",
    // "comments" (with "item_id"), "orders" (with "status"), "cart" and "signins". Each has the "uid" of its
    // author.
    QMap<QString, QList<QJsonObject>> records;
    // By path. They are kept as files of their own, not in the JSON form.
    QMap<QString, QByteArray> uploads;
    int lastId = 100000;
};

} // namespace standin
