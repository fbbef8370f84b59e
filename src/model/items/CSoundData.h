#pragma once

// One audio track.

#include "model/items/CCBaseData.h"

namespace model {

class CSoundData : public CCBaseData {
public:
    // The duration is in seconds; it becomes `totaltime`.
    explicit CSoundData(const QString& duration = {});

    void save(Writer& out) const override;
    void load(Reader& in) override;

    bool show_arrow = false;

    // The picture of the audio player's screen.
    QString pic_small2;
};

} // namespace model
