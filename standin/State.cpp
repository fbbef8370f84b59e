/*
 * Holds the accounts, devices and records and converts them to JSON and back. Tables of key names
 * and member pointers drive both directions for an account, so a field is listed once. Uids,
 * record ids and upload paths are numbered from the one counter `lastId`. References to accounts
 * and devices stay valid while others are added, since std::map does not move its entries.
 */
#include "standin/State.h"

#include "standin/Demo.h"

#include <QCryptographicHash>
#include <QDate>
#include <QJsonArray>

namespace standin {

namespace {

// A field of Account that is in none of the tables below is not saved and comes back with its
// default.
template <typename T>
struct Field {
    const char* name;
    T Account::*member;
};

constexpr Field<QString> textFields[] = {
    {"uid", &Account::uid},
    {"phone", &Account::phone},
    {"passwordDigest", &Account::passwordDigest},
    {"weChatName", &Account::weChatName},
    {"weiboUid", &Account::weiboUid},
    {"nickname", &Account::nickname},
    {"babyName", &Account::babyName},
    {"babyBirth", &Account::babyBirth},
    {"babySex", &Account::babySex},
    {"icon", &Account::icon},
    {"babyIcon", &Account::babyIcon},
    {"enterprise", &Account::enterprise},
    {"boxSeenOn", &Account::boxSeenOn},
    {"boxClaimedOn", &Account::boxClaimedOn},
};
constexpr Field<bool> flagFields[] = {
    {"registered", &Account::registered},
    {"skipsOpenings", &Account::skipsOpenings},
    {"hasNewcomerReward", &Account::hasNewcomerReward},
};
constexpr Field<int> numberFields[] = {
    {"points", &Account::points},
    {"storedValue", &Account::storedValue},
    {"logins", &Account::logins},
    {"videosPlayed", &Account::videosPlayed},
    {"soundsPlayed", &Account::soundsPlayed},
    {"commentsWritten", &Account::commentsWritten},
};
constexpr Field<QStringList> listFields[] = {
    {"likes", &Account::likes},         {"favourites", &Account::favourites},
    {"downloads", &Account::downloads}, {"recentlyPlayed", &Account::recentlyPlayed},
    {"purchases", &Account::purchases}, {"coupons", &Account::coupons},
};

// `visit` must accept a member pointer of each field type, so the callers pass a generic lambda.
template <typename Visit>
void forEachField(Visit visit) {
    const auto visitAll = [&](const auto& fields) {
        for (const auto& field : fields)
            visit(QLatin1String(field.name), field.member);
    };
    visitAll(textFields);
    visitAll(flagFields);
    visitAll(numberFields);
    visitAll(listFields);
}

// A missing key leaves the target as it is, so partial JSON keeps the defaults, such as true for
// `hasNewcomerReward`.
template <typename T>
void assign(T& target, const QJsonValue& value) {
    if (!value.isUndefined())
        target = value.toVariant().value<T>();
}

QJsonObject accountToJson(const Account& account) {
    QJsonObject json;
    forEachField(
        [&](QLatin1String name, auto member) { json[name] = QJsonValue::fromVariant(account.*member); });
    return json;
}

Account accountFromJson(const QJsonObject& json) {
    Account account;
    forEachField([&](QLatin1String name, auto member) { assign(account.*member, json[name]); });
    return account;
}

// The uid goes into the hash, so one password gives different digests for different accounts, and
// a digest stops matching if the uid changes.
QString digest(const QString& uid, const QString& password) {
    return QCryptographicHash::hash((uid + ':' + password).toUtf8(), QCryptographicHash::Sha256).toHex();
}

Account demoAccount() {
    constexpr int babyAgeInMonths = 29;
    Account account;
    account.uid = demo::uid;
    account.phone = demo::phone;
    // Needs the uid set above, which is part of the digest.
    account.setPassword(demo::password);
    account.nickname = demo::nickname;
    account.babyName = demo::babyName;
    // Counted back from the day of the call, so a fresh state has a baby of 29 months.
    account.babyBirth = QDate::currentDate().addMonths(-babyAgeInMonths).toString(Qt::ISODate);
    account.babySex = "1";
    account.icon = "/pictures/avatar-parent.jpg";
    account.babyIcon = "/pictures/avatar-baby.jpg";
    account.registered = true;
    account.hasNewcomerReward = false;
    account.points = 1280;
    account.storedValue = 60;
    account.logins = 2;
    account.videosPlayed = 5;
    account.soundsPlayed = 7;
    account.likes = QStringList{"10102", "40102"};
    account.favourites = QStringList{"10102", "10103", "20102", "40102", "40103", "40202", "7002"};
    account.recentlyPlayed = QStringList{"10102", "40102", "20102", "40202", "10203"};
    account.purchases = QStringList{demo::boughtVideoCourse, demo::boughtAudioCourse};
    account.coupons = QStringList{"601"};
    return account;
}

} // namespace

void Account::setPassword(const QString& password) {
    passwordDigest = digest(uid, password);
}

// An account without a password has an empty digest, which no password matches: digest() gives 64
// hex digits even for an empty text.
bool Account::hasPassword(const QString& password) const {
    return passwordDigest == digest(uid, password);
}

State State::initial() {
    State state;
    state.accounts[demo::uid] = demoAccount();
    return state;
}

// Starts from the demo account, so JSON without accounts still yields it.
State State::fromJson(const QJsonObject& json) {
    State state = initial();
    for (const QJsonValue entry : json["accounts"].toArray()) {
        const Account account = accountFromJson(entry.toObject());
        // A saved demo account replaces the fresh one whole; keys it lacks get the defaults of
        // Account, not the demo values.
        state.accounts[account.uid] = account;
    }
    for (const QJsonValue entry : json["devices"].toArray()) {
        state.devices[entry["id"].toString()] = {entry["uid"].toString(), entry["visitorUid"].toString(),
                                                 entry["known"].toBool()};
    }
    const QJsonObject counters = json["counters"].toObject();
    for (const QString& name : counters.keys())
        state.counters[name] = counters[name].toInt();
    const QJsonObject collections = json["records"].toObject();
    for (const QString& name : collections.keys()) {
        for (const QJsonValue record : collections[name].toArray())
            state.records[name] << record.toObject();
    }
    assign(state.redeemedCards, json["redeemedCards"]);
    // Has to come back with the rest, or nextId() would give out ids that are already in use.
    assign(state.lastId, json["lastId"]);
    return state;
}

QJsonObject State::toJson() const {
    QJsonArray accountList;
    for (const auto& [uid, account] : accounts)
        accountList << accountToJson(account);
    QJsonArray deviceList;
    for (const auto& [id, device] : devices) {
        deviceList << QJsonObject{
            {"id", id}, {"uid", device.uid}, {"visitorUid", device.visitorUid}, {"known", device.known}};
    }
    QJsonObject counterValues;
    for (const auto& [name, value] : counters.asKeyValueRange())
        counterValues[name] = value;
    QJsonObject collections;
    for (const auto& [name, list] : records.asKeyValueRange()) {
        QJsonArray entries;
        for (const QJsonObject& record : list)
            entries << record;
        collections[name] = entries;
    }
    return {{"accounts", accountList},
            {"devices", deviceList},
            {"counters", counterValues},
            {"records", collections},
            {"redeemedCards", QJsonArray::fromStringList(redeemedCards)},
            {"lastId", lastId}};
}

Device& State::device(const QString& id) {
    Device& device = devices[id];
    // A device that operator[] has just added has an empty uid. It gets a new account, which is
    // both the one in use and the one to return to on signing out.
    if (device.uid.isEmpty())
        device.uid = device.visitorUid = addAccount().uid;
    return device;
}

Account& State::addAccount() {
    const QString uid = nextId();
    Account& account = accounts[uid];
    account.uid = uid;
    return account;
}

Account* State::findAccount(const QString& uid) {
    return findAccount(&Account::uid, uid);
}

Account* State::findAccount(QString Account::*field, const QString& value) {
    // A new visitor has no phone, so an empty value would match an account by what it lacks.
    if (value.isEmpty())
        return nullptr;
    // If several accounts match, the lowest uid in text order wins.
    for (auto& [uid, account] : accounts) {
        if (account.*field == value)
            return &account;
    }
    return nullptr;
}

// The record is a copy, and an "id" that it brought along is overwritten.
QString State::addRecord(const QString& collection, QJsonObject record) {
    const QString id = nextId();
    record["id"] = id;
    records[collection] << record;
    return id;
}

QJsonObject State::findRecord(const QString& collection, const QString& id) const {
    // value() gives an empty list for an unknown collection without adding it, and the search then
    // ends in an empty object.
    const QList<QJsonObject> list = records.value(collection);
    for (const QJsonObject& record : list) {
        if (record["id"] == id)
            return record;
    }
    return {};
}

// The number comes from the shared counter, so two pictures get different paths. If this is the
// first id taken in a fresh state, the path is "/uploads/100001.jpg".
QString State::addUpload(const QByteArray& picture) {
    const QString path = "/uploads/" + nextId() + ".jpg";
    uploads[path] = picture;
    return path;
}

} // namespace standin
