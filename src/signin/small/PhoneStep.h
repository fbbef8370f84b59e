#pragma once

// The first step of the 640-wide flows. It only takes the number, and hands it on as the "phone" of "next".

#include "signin/input/FormScreen.h"

namespace signin {

class PhoneStep : public FormScreen {
public:
    const platform::PropertyTable& properties() const override;

protected:
    PhoneStep(QString layout, QString prompt);

    void initialize() override;
    void addedToStageHandler() override;

private:
    void onGetpassword();

    ButtonPtr _btngetpasswrod;
    QString m_layoutName;
    QString m_prompt;
    NativeEntry* m_phone = nullptr;
};

} // namespace signin
