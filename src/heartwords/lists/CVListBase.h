#pragma once

// A white column of rows that is dragged, flung and tapped. Every row exists, but only those in the visible
// band are built. Sizes are live design units. Lists derive from PooledList, which supplies the rows.

#include "heartwords/lists/IXinyuList.h"
#include "platform/clock/Timer.h"
#include "platform/display/Touch.h"
#include "toolkit/views/UScreen.h"

namespace platform {
class Quad;
class Tween;
} // namespace platform

namespace heartwords {

class PickerRow;

// The width of the lists beside the tags.
inline constexpr int ContentListWidth = 864;

class CVListBase : public toolkit::UScreen, public IXinyuList {
public:
    struct Metrics {
        int width;
        int gap;
        int marginTop;
        int columns = 1;
    };

    const QString& name() const override { return UScreen::name(); }
    void create() override { UScreen::create(); }
    void clean() override { UScreen::clean(); }
    void doshow() override;
    void dohide() override { setVisible(false); }
    void listheight(int h) override;

    // 0 shows the content from its top, negative values move it up. Setting it lays out.
    double posy() const { return m_posy; }
    void setPosy(double posy);

    // The selected row; an index without a row marks none.
    int nindex() const { return m_nindex; }
    virtual void setNindex(int index);

    // Rows hear a touch before the list does, so they still see this set when a drag ends.
    bool mDraging() const { return _Move; }

    const platform::PropertyTable& properties() const override;

protected:
    using RowPtr = std::shared_ptr<PickerRow>;

    explicit CVListBase(const Metrics& metrics);

    virtual int entryCount() const = 0;

    // A row that shows the entries from `first` on, and the way back to its pool.
    virtual RowPtr takeRow(int first) = 0;
    virtual void freeRow(const RowPtr& row) = 0;

    // The offset after a rebuild: by default the present one, as far as the new content reaches.
    virtual int offsetAfterRebuild() const { return std::max(m_posy, lowestOffset()); }

    // Rebuilds the rows of a created list.
    void updateNV();
    int rowCount() const { return static_cast<int>(m_aupstate.size()); }

    void onCreate() override;
    void onClean() override;

    int m_nindex = 0;

private:
    void clearkuang();
    void layout();
    void markSelection();
    int lowestOffset() const { return std::min(0, m_listViewHeight - m_maxheight); }

    void onClick(platform::Event& event);
    void onTouch(platform::TouchEvent& event);
    void followFinger(double fingerY);
    void fling();
    void stopFling();

    Metrics m_metrics;
    int m_listViewHeight;
    int m_maxheight = 0;
    int m_posy = 0;
    std::shared_ptr<platform::Quad> m_quad;
    platform::ContainerPtr m_contain;
    std::vector<RowPtr> m_aupstate;
    platform::Timer m_relayout{this};

    bool _Move = false;
    double _benginY = 0;
    double _oldY = 0;
    qint64 m_pretime = 0;

    // The last move went down.
    bool m_direction = false;
    std::shared_ptr<platform::Tween> tween;
};

} // namespace heartwords
