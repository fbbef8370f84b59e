#pragma once

// The card editor: the editable canvas, three tabs, and the picker panel, which slides to where the card's
// shape leaves room for it.

#include "toolkit/screens/CMControl7.h"

namespace toolkit {
class MyButtonEx;
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace heartwords {

class CEdShowCase;
class CXinYuEditView;
class CXinyuSavedlg;
struct XyCard;

class SSXinYuEdit : public toolkit::CMControl7 {
public:
    // Starts over with a card, which needs a background and a sentence. The screen must have been shown.
    void setparam(const XyCard& ob);

    void draw() override;
    const platform::PropertyTable& properties() const override;

private:
    using Label = std::shared_ptr<toolkit::MyLabelEx>;

    enum class Shape { Tall, Square };

    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    void refresh();
    void setshowcase(const XyCard& parts);
    void onPick(platform::Event& event);

    void placeBar();
    void listenToTab(const Label& label, int mode);
    void chooseTab(const toolkit::MyLabelEx& label, int mode);
    void markTab(const toolkit::MyLabelEx* marked);

    void showPanel();
    void slidePanel(int y, const QString& transition);
    void onPanelClosed();

    void askToSave();
    void showControls(bool shown);

    std::shared_ptr<toolkit::MyButtonEx> _btnback;
    Label _btnsave;
    Label _txwords;
    Label _txbackground;
    Label _txpaster;
    std::shared_ptr<toolkit::MyImageEx> _imgbar;
    std::shared_ptr<toolkit::MyImageEx> _hline;

    std::shared_ptr<CXinYuEditView> m_xinyueditview;
    std::shared_ptr<CEdShowCase> m_showcase;
    std::weak_ptr<CXinyuSavedlg> m_saveDialog;

    // The strip behind the status bar.
    std::shared_ptr<platform::Quad> m_bk;
    Shape m_typemode = Shape::Tall;
};

} // namespace heartwords
