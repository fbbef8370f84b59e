#pragma once

// Asks for the baby's nickname, birthday and sex after a WeChat sign-in on a first run. Despite its name it
// is no login screen, and there is no way back from it.

#include "platform/clock/Timer.h"
#include "signin/input/FormScreen.h"

namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace signin {

class CPBirthdayCtrl;
class CSexSelect;

class SSDengLu : public FormScreen {
public:
    const platform::PropertyTable& properties() const override;

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

private:
    using ImagePtr = std::shared_ptr<toolkit::MyImageEx>;

    void showDate(const QString& date);
    void showInDateRow(const QString& text, double size, quint32 color);
    void onDateTouch(platform::TouchEvent& event);
    void onDatePicked();
    void onEnter();
    void onSaved(const QString& prompt);
    void enter();

    ButtonPtr _btn_enter;
    ImagePtr _boy;
    ImagePtr _girl;
    ImagePtr _boy_select;
    ImagePtr _girl_select;
    ImagePtr _boy_unselected;
    ImagePtr _girl_unselected;

    InputPtr m_lbname;
    std::shared_ptr<toolkit::MyLabelEx> m_birthday;
    std::shared_ptr<CSexSelect> m_sexselect;
    std::shared_ptr<CPBirthdayCtrl> m_upBrithday;

    // What the label shows, as "2023-05-01"; empty while it shows a placeholder.
    QString m_date;

    // Runs while a pick is under way, and holds off further taps.
    platform::Timer m_dataPickfunc{this};
};

} // namespace signin
