#pragma once

// The template model: the suggested cards, the catalogues of sentences, backgrounds and stickers, and the
// saved card that is being edited again. It is filled from the server in every run and never stored.

#include "heartwords/templates/CXyGroupData.h"
#include "model/base/CDataBase.h"

namespace heartwords {

class CXinyinData : public model::CDataBase {
public:
    using Groups = std::vector<CXyGroupData>;

    // The kinds of groups. The text colour is a kind only in the picker's change notice.
    static constexpr int TYPE_TEXT = 1;
    static constexpr int TYPE_BACKGROUND = 2;
    static constexpr int TYPE_SPRITE = 3;
    static constexpr int TYPE_TEXT_COLOR = 11;

    // The types of elements. Background pictures and stickers share the last.
    static constexpr int TYPE_ELEMENT_TEXT = 14;
    static constexpr int TYPE_ELEMENT_QUAD = 15;
    static constexpr int TYPE_ELEMENT_IMAGE = 16;

    // Whether the three catalogues have been loaded.
    bool IsInited() const { return m_inited; }
    void setfinish() { m_inited = true; }

    // A random starter card: the three elements that share a position.
    std::optional<XyCard> getmixdata() const;

    // An element of the saved card.
    std::optional<XyElement> getcustomerdata(int kind) const;

    std::vector<XyElement> getdataarray(int kind, int index) const;
    std::vector<XyTag> gettagarray(int kind) const;

    // The starter cards and the saved card: empty, or one group of each kind.
    Groups acurrent;
    Groups acustomer;

    // The catalogues: one group for each tag.
    Groups atext;
    Groups abackground;
    Groups asprite;

private:
    const Groups& catalogue(int kind) const;

    bool m_inited = false;
};

} // namespace heartwords
