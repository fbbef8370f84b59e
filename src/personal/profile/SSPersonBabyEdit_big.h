#pragma once

// The baby profile editor, with rows that open the native date picker and the sex sheet.

#include "personal/profile/BabyEditScreen.h"

namespace personal {

class SSPersonBabyEdit_big : public BabyEditScreen {
public:
    const platform::PropertyTable& properties() const override;

private:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    void wireChoice(const ButtonPtr& arrow, const LabelPtr& value, const Action& action);
    void chooseBirthday();
    void chooseSex();
    void showChoices();

    ButtonPtr _btnbirthday, _btnsex;
    LabelPtr _txfinish, _txbirthday, _txsex;
};

} // namespace personal
