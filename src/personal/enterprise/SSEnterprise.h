#pragma once

// The entry to the enterprise zone: joins an enterprise's community by its number, with the account's phone.
// When the enterprise does not know that phone, the phone check follows.

#include "signin/input/FormScreen.h"

namespace personal {

class SSEnterprise : public signin::FormScreen {
public:
    const platform::PropertyTable& properties() const override;

private:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    void enter();
    void onReply(const QString& number, int error, const QString& message);

    ButtonPtr _btnenter;
    signin::NativeEntry* m_number = nullptr;
};

} // namespace personal
