#pragma once

// The user's offline media: the audio and the video downloads, each in the order of adding.

#include "model/downloads/CDLData.h"

#include <vector>

namespace model {

class CDownLoadData {
public:
    CDownLoadData();

    // Downloads finished since the downloads screen was last shown; 0 while both lists are empty.
    int ncount() const { return asounddata.empty() && aybdata.empty() ? 0 : m_ncount; }
    void setNcount(int count) { m_ncount = count; }

    // Add a sound or a video. False for an id that the list has, or an item of the other kind.
    bool addDLMMData(const ItemPtr& item, double time, const QString& typeId = {});
    bool addDLKCData(const ItemPtr& item, double time, const QString& typeId = {});

    void removeData(const ItemPtr& item);
    bool IsExistData(const QString& id) const;

    // Points the item's record at a fresh catalogue object. This list, not the server, decides whether the
    // item shows as downloaded.
    void updatesynchronize(const ItemPtr& fresh);

    void save(Writer& out) const;
    void load(Reader& in);

    std::vector<DownloadPtr> asounddata;
    std::vector<DownloadPtr> aybdata;

    // The play list of downloaded sounds; the downloads screen fills it.
    const SoundGroupPtr gsd;

private:
    int m_ncount = 0;
};

} // namespace model
