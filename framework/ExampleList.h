#pragma once

#include "framework/BaseController.h"

#include <string>

namespace scrapline {
class Text;
}

// The smallest recycled lists, to copy from.
namespace scrapline::inline CommonWorkFlow {

struct ExampleItem {
    std::string name;

    void describe(Description& description);
};

/// Stored: "label".
class ExampleCell : public BaseCell<ExampleItem> {
public:
    void describe(Description& description) override;
    void UpdateContent(const ExampleItem& item) override;

    Ref<Text> label;
};

struct ExampleTable {
    std::vector<ExampleItem> items;

    void describe(Description& description);
};

/// Shows its table. Stored: "table", as `{"items": [{"name": "..."}]}`.
class ExampleTableController : public BaseController<ExampleItem> {
public:
    void describe(Description& description) override;
    void OnFirstFrame() override;

    ExampleTable table;
};

/// Shows the rows "1" to "20".
class ExampleController : public BaseController<ExampleItem> {
public:
    void OnFirstFrame() override;

private:
    std::vector<ExampleItem> _rows;
};

} // namespace scrapline::CommonWorkFlow
