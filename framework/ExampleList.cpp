/*
 * Fills two small lists with named rows: one takes them from its stored table, the other counts
 * them up itself. Both hand their rows to CellData on the first frame, and a cell then shows the
 * name of the item it is given.
 */
#include "framework/ExampleList.h"

#include "engine/scene/Description.h"
#include "engine/ui/Text.h"

namespace scrapline::inline CommonWorkFlow {

void ExampleItem::describe(Description& description) {
    description.field("name", name);
}

void ExampleCell::describe(Description& description) {
    BaseCell::describe(description);
    description.field("label", label);
}

void ExampleCell::UpdateContent(const ExampleItem& item) {
    // A cell whose label is not set takes its item all the same and shows no text.
    if (label)
        label->text(item.name);
}

void ExampleTable::describe(Description& description) {
    description.field("items", items);
}

void ExampleTableController::describe(Description& description) {
    BaseController::describe(description);
    description.field("table", table);
}

void ExampleTableController::OnFirstFrame() {
    CellData(table.items);
}

void ExampleController::OnFirstFrame() {
    constexpr int exampleRows = 20;
    for (int number = 1; number <= exampleRows; ++number)
        _rows.push_back({std::to_string(number)});
    CellData(_rows);
}

} // namespace scrapline::CommonWorkFlow
