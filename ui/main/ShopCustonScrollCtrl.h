#pragma once

#include "ui/main/OptionScrollCtrl.h"

namespace scrapline {

/// The shop's list.
class ShopCustonScrollCtrl : public OptionScrollCtrl {
public:
    ShopCustonScrollCtrl();

protected:
    void fillRows() override;
};

} // namespace scrapline
