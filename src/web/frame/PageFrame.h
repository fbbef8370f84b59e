#pragma once

// What lies under and around a native page: a white ground, the bars, the tab bar and the present strategy.
// The bars are created and cleaned as the frame enters and leaves the stage.

#include "toolkit/screens/CMControl7.h"
#include "web/frame/IItem.h"
#include "web/frame/IOperate.h"

namespace web {

class PageFrame : public toolkit::CMControl7 {
public:
    // Null until a page has been routed. Hold on to it during a call, which may replace it.
    std::shared_ptr<IOperate> getoperate() const { return m_operate; }

    // Null when no bar of that class has the name.
    template <class Bar = IItem>
    Bar* getItem(const QString& name) const {
        return dynamic_cast<Bar*>(_mainLayer->getChildByName(name).get());
    }

    // The whole stage, from which a strategy cuts the page's rectangle.
    static QRectF stageRect();

protected:
    PageFrame();

    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    template <class Bar, class... Arguments>
    std::shared_ptr<Bar> addItem(const QString& name, Arguments&&... arguments) {
        auto bar = _mainLayer->add<Bar>(std::forward<Arguments>(arguments)...);
        bar->setName(name);
        arItem.push_back(bar);
        return bar;
    }

    void hideItems();

    // Cleans the present strategy, hides every bar and the tab bar, and lays out the new one, if any.
    void replaceOperate(std::shared_ptr<IOperate> operate);

    std::vector<std::shared_ptr<IItem>> arItem;

private:
    std::shared_ptr<IOperate> m_operate;
};

} // namespace web
