#pragma once

#include <string_view>

namespace scrapline {

class Playtest;
class SceneObject;

/// Works the screen at about a person's pace, by pointer input alone.
/// Whatever it cannot reach or close throws `std::runtime_error`.
class Hand {
public:
    explicit Hand(Playtest& game) : _game(game) {}

    /// Waits, taps the target and waits for what that opens or closes.
    void tap(std::string_view target);
    /// One tap of a quick series.
    void drum(std::string_view target);
    /// Scrolls the widget's list, if it is in one, until it is within reach, and taps it.
    void tap(const SceneObject& widget);
    /// Taps the lowest car in view, if there is one.
    void tapCar();

    /// Opens the list of a bottom tab, scrolls to a row and taps its button.
    void tapRow(std::string_view tab, int row);
    void closeList();
    /// Scrolls a recycled list to a row and taps the button of that name in it.
    void tapCell(std::string_view listPath, int row, std::string_view buttonName);

    bool isOnMainScreen() const;
    /// Presses the top panel's plain button: the one that costs nothing and shows no advert.
    void dismissPanel();
    /// Whether the target is a widget that a press at its centre would work now.
    bool canPress(std::string_view target) const;

private:
    void scroll(const SceneObject& list, bool down);

    Playtest& _game;
};

} // namespace scrapline
