#pragma once

// A playable item: one video episode or audio track. One object is shared by the catalogues, the play lists
// and the pages, so its counters and flags change in place.

#include "model/base/Forward.h"
#include "model/base/RefreshList.h"

namespace model {

class CCBaseData : public platform::Object {
public:
    // The codes of a counter update.
    static constexpr int TYPE_PLAY = 0;
    static constexpr int TYPE_LIKE = 1;
    static constexpr int TYPE_DOWNLOAD = 2;
    static constexpr int TYPE_FAV = 3;

    // The values of `typeres`.
    static constexpr int TYPE_VIDEO = 0;
    static constexpr int TYPE_SOUND = 1;

    bool isVideo() const { return typeres == TYPE_VIDEO; }
    bool bIs_new() const { return isnew != "0"; }

    // Playing a locked item leads to the purchase page.
    bool isLocked() const { return !bfree && bfee; }

    // Only these may be shared or downloaded from the audio player; a bought item is not one of them.
    bool isFullyFree() const { return bfree && bfee; }

    // Stores the counter of an update code with the user's flag for it. The views are not told.
    void updateCounter(int code, const QString& value, bool state);

    // A view is an Object with a dataupdate() method. It is held weakly, and once.
    template <class View>
    void pushview(View* view) {
        m_views.addOnce(view, [view] { view->dataupdate(); });
    }
    void removeview(const platform::Object* view) { m_views.remove(view); }
    void removeallview() { m_views.clear(); }
    void viewupdate() { m_views.runSnapshot(); }

    // load() does not read the kind: its caller has, to choose the class.
    virtual void save(Writer& out) const;
    virtual void load(Reader& in);

    const int typeres;
    QString id;
    QString title;
    QString isnew;

    // The plain media address; also the key of the download cache.
    QString url;
    QString pic_big;
    QString pic_small;

    // Plays, likes, downloads and favourites, as the server sends them.
    QString pNum;
    QString gNum;
    QString dNum;
    QString fNum;

    bool bis_like = false;
    bool bis_download = false;
    bool bis_fav = false;
    QString shareurl;
    QString desc;

    // Bytes of the downloaded file.
    int size = 0;
    bool bfee = true;
    bool bfree = true;

    // "mm:ss".
    QString totaltime;

protected:
    explicit CCBaseData(int kind) : typeres(kind) {}

private:
    RefreshList m_views;
};

} // namespace model
