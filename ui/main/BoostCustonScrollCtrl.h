#pragma once

#include "ui/main/OptionScrollCtrl.h"

namespace scrapline {

/// The boost list.
class BoostCustonScrollCtrl : public OptionScrollCtrl {
public:
    BoostCustonScrollCtrl();

protected:
    void fillRows() override;
};

} // namespace scrapline
