#pragma once

#include "data/StateRecords.h"
#include "framework/BaseController.h"
#include "framework/Callback.h"

#include <span>
#include <string_view>
#include <vector>

namespace scrapline {

/// A list over one of the game's lists of option records. On its first frame it gives the records their pictures;
/// from then on a key of the event hub refreshes its rows.
class OptionScrollCtrl : public BaseController<OptionData> {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

protected:
    /// The texts are literals: they are not copied.
    OptionScrollCtrl(std::string_view rowTemplate, std::string_view refreshKey, std::vector<OptionData>& rows)
        : _rows(rows), _rowTemplate(rowTemplate), _refreshKey(refreshKey) {}

    /// What the refresh key runs.
    virtual Callback refreshListener();
    virtual void fillRows() = 0;
    /// Gives each row the picture at its position; the last one serves all further rows.
    void setPictures(std::span<const std::string_view> names);
    /// Stores the record, with that picture, at that position.
    virtual void SetItemData(OptionData data, int index, const Sprite* sprite);

    std::vector<OptionData>& _rows;

private:
    void upScrollItemData();

    std::string_view _rowTemplate, _refreshKey;
};

} // namespace scrapline
