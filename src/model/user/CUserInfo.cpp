/*
 * Applies edits to the user's babies and pictures, and stores part of the record in a fixed field
 * order. Babies created by an edit and babies loaded from the file both go through addBaby, so the
 * limit of four holds for both. Here save and load must treat the same fields in the same order,
 * because the file holds no field names.
 */
#include "model/user/CUserInfo.h"

#include "model/storage/Records.h"
#include "platform/core/Trace.h"
#include "shell/hubs/CGlobalData.h"

#include <QRandomGenerator>

namespace model {

void CUserInfo::addBaby(const QString& name, const QString& babyname, const QString& birthday, int sex,
                        const QString& sid, const QString& photo, const QString& szvip) {
    if (ababy.size() >= MaximumBabies)
        return;
    nichen = name;
    vip = szvip;
    ababy.push_back(CBabyData(babyname, birthday, sex, photo, sid));
}

void CUserInfo::updateBaby(const QString& name, const QString& byname, const QString& birthday, int sex,
                           const QString& photo, int index) {
    const bool held = index >= 0 && index < std::ssize(ababy);
    if (!held)
        platform::trace("updateBaby is Failed");

    // The first baby is created whatever the index, with an empty id.
    if (ababy.empty()) {
        addBaby(name, byname, birthday, sex, {}, photo);
    } else if (held) {
        nichen = name;
        CBabyData& baby = ababy[static_cast<std::size_t>(index)];
        // Building a new value recomputes the sign and age, and the id is carried over because the
        // edit does not supply one.
        baby = CBabyData(byname, birthday, sex, photo, baby.id);
    }
    bDirty = true;
    shell::CGlobalData::update();
}

QString CUserInfo::getuidwithPassword() const {
    QString mixed;
    // The digit is 0 to 9, so "42" might become "7432", and taking every second character restores
    // the id.
    for (const QChar character : user_ID)
        mixed += QString::number(QRandomGenerator::global()->bounded(10)) + character;
    return mixed;
}

void CUserInfo::updatePath(const QString& url, const QString& diskurl) {
    // `url` may be one of the very fields that change.
    const bool isUserIcon = user_pic == url;
    const auto baby =
        std::find_if(ababy.begin(), ababy.end(), [&](const CBabyData& held) { return held.photo == url; });
    if (baby != ababy.end())
        baby->photo = diskurl;
    if (isUserIcon)
        user_pic = diskurl;
}

// The layout holds the nickname twice. This record cannot be left out, so an id or address that does not fit
// is stored as its default.
void CUserInfo::save(Writer& out) const {
    const auto address = [](const QString& text) { return allFit(text) ? text : QString(); };
    writeFields(out, allFit(user_ID) ? user_ID : QString(UnknownId), address(user_pic), user_type, nichen,
                user_Email, user_phone, nichen, address(vip));
    writeList(out, ababy, [](Writer& body, const CBabyData& baby) {
        // Tested before anything is written, because a rejected baby is not counted and must leave
        // nothing in `body`.
        if (!allFit(baby.id, baby.photo))
            return false;
        writeFields(body, baby.id, baby.babyname, baby.birthday, baby.sex, baby.photo);
        return true;
    });
    writeFields(out, nummsg, numfav, numdl, download_new, waitPay, waitSend, waitReceive, waitComment);
}

void CUserInfo::load(Reader& in) {
    // The nickname is read twice, and the second copy stands if it can be read.
    readFields(in, user_ID, user_pic, user_type, nichen, user_Email, user_phone, nichen, vip);
    for (int left = in.readInt(); left > 0 && in.ok(); --left) {
        QString id, name, birthday, photo;
        int sex = 0;
        readFields(in, id, name, birthday, sex, photo);
        // A fifth stored baby is still read, though addBaby drops it, so the reader reaches the
        // counts behind the list.
        if (in.ok())
            addBaby(nichen, name, birthday, sex, id, photo, vip);
    }
    readFields(in, nummsg, numfav, numdl, download_new, waitPay, waitSend, waitReceive, waitComment);
}

} // namespace model
