#pragma once

// The second step of the 640-wide flows. It asks for an SMS code whenever it is shown, and takes that code
// and the password twice. Its countdown runs on while the screen is away.

#include "signin/input/ResendCountdown.h"
#include "signin/registration/PasswordStep.h"

namespace signin {

class CodeAndPasswordStep : public PasswordStep {
public:
    const platform::PropertyTable& properties() const override;

protected:
    CodeAndPasswordStep(QString codeType, int countdownSeconds,
                        QString repeatPrompt = "请再次确认密码（支持6-20位数）");

    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    void onComplete() override;

    virtual void submit(const QString& password, const QString& code) = 0;
    virtual void onCodeRefused(const QString& message) { toast(message); }

private:
    void onGetCheckNode();

    ButtonPtr _btncheck;
    QString m_codeType;
    QString m_repeatPrompt;
    ResendCountdown m_countdown;
    NativeEntry* m_code = nullptr;
    InputPtr m_password;
    InputPtr m_repeated;
};

} // namespace signin
