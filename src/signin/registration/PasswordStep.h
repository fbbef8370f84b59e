#pragma once

// The base of the screens that end with sending a password for a phone number.

#include "signin/input/FormScreen.h"

namespace toolkit {
class MyLabelEx;
}

namespace signin {

class PasswordStep : public FormScreen {
public:
    const platform::PropertyTable& properties() const override;

    // Set by the screen table, from the step before.
    QString phone;

protected:
    explicit PasswordStep(QString layout) : m_layoutName(std::move(layout)) {}

    void addedToStageHandler() override;

    // The finish button.
    virtual void onComplete() = 0;

    // An input in the live layouts' row that begins at `y`, in base units.
    InputPtr addPasswordRow(const QString& prompt, double y);

    // Both leave with "next" when the server agrees.
    void registerPhone(const QString& password, const QString& code);
    void resetPassword(const QString& password, const QString& code, const QString& notice);

    std::shared_ptr<toolkit::MyLabelEx> _txTitle;
    std::shared_ptr<toolkit::MyLabelEx> _txmsg;
    ButtonPtr _btndenglu;

private:
    QString m_layoutName;
};

} // namespace signin
