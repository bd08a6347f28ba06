/*
 * Steps the listed scroll views, layouts and canvases in turn and hands out the running canvases
 * sorted by order. Entries are `Ref`s: one whose component is gone is dropped at the next step of
 * its list, while one that is merely not running stays listed and is skipped.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace scrapline {

namespace {

/// By index, because a step may make more of its kind.
template <class T>
void stepRunning(std::vector<Ref<T>>& list, void (T::*step)()) {
    std::erase_if(list, [](const Ref<T>& entry) { return entry.expired(); });
    // The size is read anew each round, so an entry appended by a step is stepped in the same
    // pass.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (T* entry = list[i]; entry && entry->running())
            (entry->*step)();
}

} // namespace

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

void UiSystem::update() {
    stepRunning(_scrollViews, &ScrollView::update);
    stepRunning(_layouts, &GridLayout::update);
    fitCanvases();
}

void UiSystem::fitCanvases() {
    stepRunning(_canvases, &Canvas::fit);
}

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> running;
    for (Canvas* canvas : _canvases)
        if (canvas && canvas->running())
            running.push_back(canvas);
    // Stable, so canvases of equal order keep the order they were added in: orders 1, 0, 1 give
    // second, first, third.
    std::ranges::stable_sort(running, {}, [](const Canvas* canvas) { return canvas->sortingOrder(); });
    return running;
}

void UiSystem::add(Canvas* canvas) {
    _canvases.emplace_back(canvas);
}

void UiSystem::add(ScrollView* view) {
    _scrollViews.emplace_back(view);
}

void UiSystem::add(GridLayout* layout) {
    _layouts.emplace_back(layout);
}

} // namespace scrapline
