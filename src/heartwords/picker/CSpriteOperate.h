/*
 * Plugs the tile list into the tag and pick handling that TabOperate supplies.
 */
#pragma once

// The sticker tab.

#include "heartwords/picker/TabOperate.h"

namespace heartwords {

class CSpriteOperate : public TabOperate {
public:
    explicit CSpriteOperate(CXinYuEditView& panel);

private:
    void showGroup(const Elements& group) override;
};

} // namespace heartwords
