#pragma once

#include "ui/main/OptionScrollCtrl.h"

namespace scrapline {

/// The list of machine parts.
class PatrsCustonScrollCtrl : public OptionScrollCtrl {
public:
    PatrsCustonScrollCtrl();

protected:
    Callback refreshListener() override;
    void fillRows() override;
    /// Also makes the part's kind the key of its title.
    void SetItemData(OptionData data, int index, const Sprite* sprite) override;

private:
    void upPatrsScrollItem();
};

} // namespace scrapline
