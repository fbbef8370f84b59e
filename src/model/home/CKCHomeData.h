#pragma once

// The course home: its carousel, advert strip and subject tiles, and the two groups of recommendations.

#include "model/adverts/CADVdata.h"
#include "model/base/CDataBase.h"

#include <vector>

namespace model {

class CKCHomeData : public CDataBase {
public:
    CKCHomeData();

    // Empties the areas. The two groups stay until they are rebuilt, and the dirty flag is the load's.
    void clean();

    // Rebuilds the two groups in place: from the reply's own records until the catalogues have arrived, then,
    // once, from the catalogues' objects.
    void updaterecommenddata();

    // Called after a favourite has changed. Only the featured video keeps a copy of the flag.
    void updateavideoarea();
    void uodateasoundarea() {}

    // The featured video and the advert strip; either may be null.
    std::shared_ptr<CVDadvdata> vdarea;
    std::shared_ptr<CADVdata> adv;

    // The carousel and the subject tiles.
    std::vector<std::shared_ptr<CVDadvdata>> avderea;
    std::vector<std::shared_ptr<CFAVadvdata>> asubbjectarea;

    std::vector<std::shared_ptr<CFAVadvdata>> asoundarea;
    const SoundGroupPtr recommendsd;
    std::vector<VideoPtr> avideoarea;
    const VideoGroupPtr recommendvd;

private:
    void recommendSounds();
    void recommendVideos();
};

} // namespace model
