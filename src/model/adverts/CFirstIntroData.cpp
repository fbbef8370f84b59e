/*
 * Keeps the list of opening adverts, stores it, and checks it against the picture cache. Adding a
 * link marks the model dirty, while load() replaces the list and leaves the flag to its caller.
 */
#include "model/adverts/CFirstIntroData.h"

#include "media/cache/CMainData.h"
#include "media/cache/CNCacheTable.h"
#include "model/storage/Records.h"

#include <QStringList>

namespace model {

void CFirstIntroData::pushdata(CCIdata link) {
    aIntro.push_back(std::move(link));
    bDirty = true;
}

void CFirstIntroData::checkdata() const {
    media::CNCacheTable& pictures = *media::CMainData::g_ncacheTable;
    QStringList seen;
    for (const CCIdata& link : aIntro) {
        const QString stored = pictures.checkurl(link.pic);
        // Only a stored file counts as a clash. Two adverts that share a picture not yet stored
        // both give an empty result and pass.
        if (!stored.isEmpty() && seen.contains(stored)) {
            // One clash empties the whole cache, so the remaining links need no check.
            pictures.clear();
            return;
        }
        seen << (stored.isEmpty() ? link.pic : stored);
    }
}

void CFirstIntroData::save(Writer& out) const {
    writeRecords(out, aIntro, [](const CCIdata& link) {
        return allFit(link.url, link.pic, link.type_id, link.type_f1, link.type_f2, link.type_f3);
    });
}

void CFirstIntroData::load(Reader& in) {
    aIntro = readRecords<CCIdata>(in);
}

} // namespace model
