#pragma once

#include "ui/main/OptionScrollCtrl.h"

namespace scrapline {

/// The settings list. It works wherever a template places it; none of the game's does.
class SettingsCustonScrollCtrl : public OptionScrollCtrl {
public:
    SettingsCustonScrollCtrl();

protected:
    void fillRows() override;
};

} // namespace scrapline
