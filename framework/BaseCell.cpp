/*
 * Lets a list place and size a cell by its edges, insets and extents, translating each into the
 * layout values of the scene object. An edge is the anchored position plus a bound of `rect()`,
 * and the setters solve that sum for the position. They use the rect as it is at the call, so
 * settle the size before placing an edge.
 */
#include "framework/BaseCell.h"

namespace scrapline::inline CommonWorkFlow {

void RecycledCell::OnCreate() {
    rectTransform = object();
}

void RecycledCell::SetAnchors(Vec2 min, Vec2 max) {
    object()->anchorMin(min);
    object()->anchorMax(max);
}

// Both values count inward, hence the negated top: top 10 and bottom 5 give y offsets of -10 and
// 5. The x offsets are read back and kept.
void RecycledCell::SetOffsetVertical(float top, float bottom) {
    object()->offsetMin({object()->offsetMin().x, bottom});
    object()->offsetMax({object()->offsetMax().x, -top});
}

void RecycledCell::SetOffsetHorizontal(float left, float right) {
    object()->offsetMin({left, object()->offsetMin().y});
    object()->offsetMax({-right, object()->offsetMax().y});
}

float RecycledCell::Width() const {
    return object()->sizeDelta().x;
}

void RecycledCell::Width(float width) {
    object()->sizeDelta({width, Height()});
}

float RecycledCell::Height() const {
    return object()->sizeDelta().y;
}

void RecycledCell::Height(float height) {
    object()->sizeDelta({Width(), height});
}

float RecycledCell::Left() const {
    return object()->anchoredPosition().x + object()->rect().min().x;
}

// With a rect from -50 to 50, `Left(20)` puts the position at 70, and `Left()` then reads 70 - 50
// = 20.
void RecycledCell::Left(float edge) {
    object()->anchoredPosition({edge - object()->rect().min().x, 0});
}

float RecycledCell::Top() const {
    return object()->anchoredPosition().y + object()->rect().max().y;
}

// With a rect maximum of 40, `Top(0)` puts the position at -40.
void RecycledCell::Top(float edge) {
    object()->anchoredPosition({0, edge - object()->rect().max().y});
}

float RecycledCell::Right() const {
    return object()->anchoredPosition().x + object()->rect().max().x;
}

void RecycledCell::Right(float edge) {
    object()->anchoredPosition({edge - object()->rect().max().x, 0});
}

float RecycledCell::Bottom() const {
    return object()->anchoredPosition().y + object()->rect().min().y;
}

void RecycledCell::Bottom(float edge) {
    object()->anchoredPosition({0, edge - object()->rect().min().y});
}

} // namespace scrapline::CommonWorkFlow
