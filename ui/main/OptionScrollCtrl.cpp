/*
 * Connects a list of records owned elsewhere to the rows that show it. The first frame registers
 * the refresh key, lets the derived class fill the records and only then builds the rows, so they
 * start out with pictures.
 */
#include "ui/main/OptionScrollCtrl.h"

#include "engine/scene/Template.h"
#include "framework/CEventMonitor.h"
#include "ui/main/MainScreenKit.h"

#include <algorithm>

namespace scrapline {

void OptionScrollCtrl::OnCreate() {
    BaseController::OnCreate();
    cellObject = Template::load(_rowTemplate);
}

void OptionScrollCtrl::OnFirstFrame() {
    CEventMonitor<CEventObj>::AddKeyEventListener(_refreshKey, {this, refreshListener()});
    fillRows();
    CellData(_rows);
}

Callback OptionScrollCtrl::refreshListener() {
    return [this] { upScrollItemData(); };
}

void OptionScrollCtrl::setPictures(std::span<const std::string_view> names) {
    // With three names and five rows, rows 2, 3 and 4 all get names[2].
    for (std::size_t index = 0; index < _rows.size(); ++index)
        SetItemData(_rows[index], static_cast<int>(index), packSprite(names[std::min(index, names.size() - 1)]));
}

void OptionScrollCtrl::SetItemData(OptionData data, int index, const Sprite* sprite) {
    data._msprite = sprite;
    _rows[index] = std::move(data);
}

void OptionScrollCtrl::upScrollItemData() {
    SetCellDataNotCreate(_rows);
}

} // namespace scrapline
