#pragma once

// The picker panel at the bottom of the editor. It holds the five lists and the strategy of the current tab.
// It bubbles "close", and for every pick "saux_gdataUpdated" with the fields "type", a kind of CXinyinData,
// and "data", an XyElement or a text colour.

#include "toolkit/layers/MControl7.h"

namespace toolkit {
class MyButtonEx;
class MyLabelEx;
} // namespace toolkit

namespace heartwords {

class CEXFColorList;
class CLabelList;
class CQuadList;
class CTagList;
class CTileList;
class IXinyuList;
class IXinyuOperate;

class CXinYuEditView : public toolkit::MControl7 {
public:
    static constexpr const char* Close = "close";

    CXinYuEditView();

    // Null when no list has the name.
    IXinyuList* getItem(const QString& name) const;

    // Chooses the tab of a kind: sentences, backgrounds or stickers. Any other mode is ignored.
    void settitle(const QString& str, int mode);

    // Brings the lists in line with the tab, once the template model is ready.
    void update();

    void setheightwithoutbar(int h);

    // Whether the close button shows.
    void setClosable(bool closable);

    // The height of the panel over a tall card, in base units.
    static int viewheight() { return 365; }

    void removeListListenersOf(const platform::Object* owner);

    void draw() override;
    const platform::PropertyTable& properties() const override;

    const std::shared_ptr<CTagList> taglist;
    const std::shared_ptr<CLabelList> labellist;
    const std::shared_ptr<CQuadList> quadlist;
    const std::shared_ptr<CTileList> tilelist;
    const std::shared_ptr<CEXFColorList> excolorlist;

private:
    template <class List>
    std::shared_ptr<List> addList(const QString& name);
    std::array<IXinyuList*, 5> arItem() const;

    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    std::shared_ptr<IXinyuOperate> makeStrategy();

    std::shared_ptr<toolkit::MyLabelEx> _txtitle;
    std::shared_ptr<toolkit::MyButtonEx> _btnclose;
    platform::ContainerPtr m_layout;
    QString m_title;
    int m_listHeight = 1002;
    bool m_closable = true;
    int m_mode;

    // The strategy, and the mode for which it was made.
    std::shared_ptr<IXinyuOperate> m_operate;
    int m_operateMode = 0;
};

} // namespace heartwords
