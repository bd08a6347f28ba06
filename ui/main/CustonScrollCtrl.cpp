/*
 * Gives each vehicle record a label and its four pictures, all named after the row's position. The
 * base class calls fillRows() once on the first frame; after that the refresh key runs
 * upBallScrollItem(), which passes the same records on again.
 */
#include "ui/main/CustonScrollCtrl.h"

#include "data/GameDataUtils.h"
#include "ui/main/MainScreenKit.h"
#include "ui/main/UIOptionItem.h"

namespace scrapline {

CustonScrollCtrl::CustonScrollCtrl()
    : OptionScrollCtrl("Prefabs/UI/UIMainFactorySon/Vehicle/ItemCell", "UpdataBallScrollItem",
                       GameDataUtils::_ballOptionData) {}

Callback CustonScrollCtrl::refreshListener() {
    return [this] { upBallScrollItem(); };
}

void CustonScrollCtrl::upBallScrollItem() {
    SetCellDataNotCreate(_rows);
}

void CustonScrollCtrl::fillRows() {
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        OptionData& row = _rows[index];
        // Positions count from one: index 0 becomes "Car1", with the pictures "Car1", "Car1_1",
        // "Car1_2" and "Car1_3".
        row._mlebel = "Car" + std::to_string(index + 1);
        const auto picture = [&row](const char* look) {
            return packSprite(row._mlebel + look, TexturePackPath::WorldCarTexGroup);
        };
        row._msprite = picture("");
        row._msprite_lv0 = picture("_1");
        row._msprite_lv1 = picture("_2");
        row._msprite_lv2 = picture("_3");
    }
}

Image* CustonScrollCtrl::GetGuidanceImage() const {
    // front() needs a non-empty list, hence the check before it.
    const UIOptionItem* first = CurrentCells().empty() ? nullptr : CurrentCells().front()->get<UIOptionItem>();
    return first ? first->ButtonImage() : nullptr;
}

} // namespace scrapline
