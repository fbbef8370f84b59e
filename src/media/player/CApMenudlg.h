#pragma once

// The player's menu: the three play modes, which it sets itself, and the entries for the lyrics and for
// sharing, which close it with their result.

#include "dialogs/base/Popup.h"
#include "media/audio/CSoundUtil.h"

namespace media {

class CApButton;

class CApMenudlg : public dialogs::Popup<int> {
public:
    enum Result { Nothing = 0, Info = 1, Share = 2 };

    CApMenudlg();

protected:
    void place() override {}

private:
    void addModeButton(const QString& texture, CSoundUtil::Mode mode, int column);
    void addEntry(const QString& texture, Result result, int column);

    std::vector<std::shared_ptr<CApButton>> m_modeButtons;
};

} // namespace media
