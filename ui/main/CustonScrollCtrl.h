#pragma once

#include "ui/main/OptionScrollCtrl.h"

namespace scrapline {

class Image;

/// The vehicle list.
class CustonScrollCtrl : public OptionScrollCtrl {
public:
    CustonScrollCtrl();

    /// The buy button of the first live row; null before the list's first frame.
    Image* GetGuidanceImage() const;

protected:
    Callback refreshListener() override;
    void fillRows() override;

private:
    void upBallScrollItem();
};

} // namespace scrapline
