#pragma once

// The sentence tab: the sentences of a tag, and the palette of text colours.

#include "heartwords/picker/TabOperate.h"

namespace heartwords {

class CTextOperate : public TabOperate {
public:
    explicit CTextOperate(CXinYuEditView& panel);

    void run() override;
    void update() override;

private:
    void showGroup(const Elements& group) override;
    void onColorPicked(platform::Event& event);
};

} // namespace heartwords
