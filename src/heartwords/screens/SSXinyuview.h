#pragma once

// The community's heart-words tab: a random suggested card, to save as it is or to edit. It raises "edit"
// with the XyCard.

#include "toolkit/screens/CMControl7.h"

namespace coursehome {
class CLiveTop;
}
namespace toolkit {
class MyButtonEx;
}

namespace heartwords {

class CPVShowCase;
struct XyElement;

class SSXinyuview : public toolkit::CMControl7 {
public:
    void draw() override;

private:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    void refresh();
    void showRandomCard();
    void placeCard(const XyElement& background);
    void onEdit();

    std::shared_ptr<coursehome::CLiveTop> m_livetop;
    std::shared_ptr<platform::Quad> m_frame;
    std::shared_ptr<CPVShowCase> m_showcase;
    std::shared_ptr<toolkit::MyButtonEx> m_btnsave;
    std::shared_ptr<toolkit::MyButtonEx> m_btnedit;
};

} // namespace heartwords
