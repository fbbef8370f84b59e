/*
 * Stores a counter reply in the matching track, and has the course home refresh its sounds only
 * when a favourite changed.
 */
#include "model/catalogues/CGSoundData.h"

#include "model/home/CKCHomeData.h"
#include "shell/hubs/CGlobalData.h"

namespace model {

void CGSoundData::updatetype(int code, const QString& value, bool state, const QString& id) {
    if (updateCounter(code, value, state, id))
        shell::CGlobalData::g_kchome->uodateasoundarea();
}

} // namespace model
