#pragma once

// The settings in either design: two switches, the picture cache, the about page, the version and the logout.

#include "personal/common/PersonalScreen.h"

namespace personal {

class SettingsScreen : public PersonalScreen {
public:
    const platform::PropertyTable& properties() const override;

protected:
    // The caption of the button that confirms clearing the cache.
    explicit SettingsScreen(QString clearCaption) : m_clearCaption(std::move(clearCaption)) {}

    // How far a row's label reaches along its row.
    static constexpr double RowReach = 537;

    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    void setDataReminder(bool on);
    void setSkipIntro(bool on);
    void offerLogout();

private:
    void confirm(const QString& question, const QString& caption, const Action& action);
    void showCacheSize();
    void showSize(qint64 bytes);
    void offerClearing();

    QString m_clearCaption;

    // Stands for the latest measurement of the picture cache while the screen shows.
    std::unique_ptr<platform::Object> m_measurement;
    ButtonPtr _btnback, _btnmemory, _btnabout, _btnevaluate;
    LabelPtr _txmemory, _txabout, _txevaluate, _txversion;
};

} // namespace personal
