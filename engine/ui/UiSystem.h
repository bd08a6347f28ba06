#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Service.h"

#include <vector>

namespace scrapline {

class Canvas;
class GridLayout;
class ScrollView;

/// The running canvases, scroll views and layouts.
class UiSystem : public Service<UiSystem> {
public:
    UiSystem();
    ~UiSystem();

    /// After `OnAfterFrame`: scroll views, then layouts, then the canvases follow their cameras.
    void update();
    void fitCanvases();
    /// The running ones, from back to front.
    std::vector<Canvas*> canvases() const;

    // Each stays listed until it is destroyed.
    void add(Canvas* canvas);
    void add(ScrollView* view);
    void add(GridLayout* layout);

private:
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<ScrollView>> _scrollViews;
    std::vector<Ref<GridLayout>> _layouts;
};

} // namespace scrapline
