#pragma once

// The user's favourites: groups of their own that hold the catalogues' item objects.

#include "model/catalogues/Catalogue.h"

namespace model {

class CKCFavData : public CDataBase {
public:
    // Empties the groups too, and leaves the dirty flag to the load.
    void clean();

    Groups<CGVideoData> afavvideo;
    Groups<CGSoundData> afavsound;
};

} // namespace model
