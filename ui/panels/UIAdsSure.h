#pragma once

#include "framework/BaseView.h"

namespace scrapline {

class Text;

/// Asks before a rewarded video. It requests none itself.
class UIAdsSure : public BaseView {
public:
    void OnCreate() override;

    /// `cb`, which may be empty, runs after the panel has closed on a yes.
    void SetupSureView(Callback cb);
    void SureWatchAds();
    void ClosePlane();

private:
    Callback _cb;
    Ref<Text> _tex, _btnTex;
};

} // namespace scrapline
