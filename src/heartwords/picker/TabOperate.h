#pragma once

// What the three tab strategies share: the tag list chooses a group of the model, a content list shows it,
// and a pick in that list becomes the panel's change notice.

#include "heartwords/picker/IXinyuOperate.h"
#include "heartwords/templates/XyElement.h"
#include "platform/core/EventDispatcher.h"

namespace heartwords {

class CXinYuEditView;

class TabOperate : public platform::Object, public IXinyuOperate {
public:
    void run() override;
    void update() override;
    void doclean() override;

protected:
    using Elements = std::vector<XyElement>;

    TabOperate(CXinYuEditView& panel, int kind) : m_panel(panel), m_kind(kind) {}

    // Fills a content list with the group of the chosen tag.
    virtual void showGroup(const Elements& group) = 0;

    // Lets the list offer the group's elements of one type, each as `entryOf` gives it.
    template <class List, class EntryOf>
    void offer(List& list, Elements group, int type, EntryOf entryOf) {
        std::erase_if(group, [type](const XyElement& element) { return element.type != type; });
        m_elements = std::move(group);
        typename List::Entries entries;
        for (const XyElement& element : m_elements)
            entries.push_back(std::invoke(entryOf, element));
        list.setData(std::move(entries));
        listenForPicks(list);
    }

    void announce(int type, const QVariant& data);

    CXinYuEditView& m_panel;

private:
    void listenForPicks(platform::EventDispatcher& list);
    void loadTag(int index);
    void onTagPicked(platform::Event& event);
    void onEntryPicked(platform::Event& event);

    int m_kind;
    int m_tag = 0;
    Elements m_elements;
};

} // namespace heartwords
