#pragma once

// The header of a paid course. It cannot share, and for a locked episode its play button is a lock that
// leads to the purchase.

#include "coursepages/headers/CTopSound.h"
#include "coursepages/headers/CTopVideo.h"
#include "coursepages/pages/PaidPage.h"
#include "model/items/CCBaseData.h"

namespace coursepages {

template <class Header>
class PaidHeader : public Header {
public:
    PaidHeader() { this->sharevisible(false); }

    void update() override {
        Header::update();
        if (this->bcreate())
            this->showPlayImage(isLocked() ? "shipinsuo01" : "playicon01");
    }

    void doplay() override {
        if (!isLocked())
            Header::doplay();
        else if (auto* paid = dynamic_cast<PaidPage*>(this->page()))
            paid->dobuy();
    }

private:
    bool isLocked() const { return this->m_data && this->m_data->isLocked(); }
};

using CBTopVideo = PaidHeader<CTopVideo>;
using CBTopSound = PaidHeader<CTopSound>;

} // namespace coursepages
