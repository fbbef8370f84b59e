/*
 * Empties each favourite group before dropping it, so that whoever still holds the group sees no
 * items either.
 */
#include "model/catalogues/CKCFavData.h"

namespace model {

void CKCFavData::clean() {
    for (const auto& group : afavvideo)
        group->aqz.clear();
    for (const auto& group : afavsound)
        group->aqz.clear();
    afavvideo.clear();
    afavsound.clear();
}

} // namespace model
