#pragma once

// The save file, which keeps the user, the downloads and the caches across runs, and the application's
// version beside the latest one that the server announces.

#include <QString>

namespace model {

class CDataManager {
public:
    CDataManager();

    // A failed save keeps the earlier file.
    void save();

    // Stops at the first damaged section and keeps what lies before the damage.
    void load();

    bool isNewVersion() const { return isNewVersion1(m_onlineversion, m_version); }

    // Whether `first` is newer than `second`; false unless both have three parts.
    static bool isNewVersion1(const QString& first, const QString& second);

    QString m_savefile = "QDXY.dat";
    QString m_version;
    QString m_onlineversion;

    // Where the latest version can be downloaded.
    QString m_onlinelink;

    // Bytes downloaded in this run.
    double datasize = 0;

    // Whether a save file of this version or a later one was found.
    bool bsavefile = false;
};

} // namespace model
