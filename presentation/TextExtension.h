#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

class Text;

/// A typewriter. It counts in characters, not bytes. A reveal ends with its widget, without `finish`.
class TextExtension {
public:
    /// A coloured span of the plain text, both ends included.
    struct TextColorInfo {
        int statrPos = 0, endPos = 0;
        /// As written after the "#".
        std::string colorStr;

        bool operator==(const TextColorInfo&) const = default;
    };
    /// One reveal.
    struct TextInfo {
        Ref<Text> _text;
        /// Without colour tags.
        std::string _content;
        /// Asks the reveal to finish on its next tick.
        bool _isShowOver = false;
        /// 0 keeps the widget's size.
        int _fontSize = 0;
        /// Consumed as the reveal passes them.
        std::vector<TextColorInfo> _textColorInfoList;
        std::string _originalStr;
    };
    struct ShowedText {
        std::string showText, hideText;
    };

    TextExtension() = delete;

    /// Reveals one character every `speed` milliseconds while the rest keeps its place unseen.
    /// Returns the height that the whole text needs.
    static float PrintText(Text* text, std::string_view content, int speed, int fontSize = 0,
                           std::function<void()> finish = {}, bool changePosY = false);
    /// Makes every running reveal finish on its next tick.
    static void ShowAllText();
    /// Appends the text without its colour tags, and their spans. Tags do not nest; a malformed one is plain text.
    static void AnalysisTestStr(std::string_view content, std::vector<TextColorInfo>& textColorInfoList,
                                std::string& resultContent);
    /// Reveals the character at `index`, and returns what the widget is to show.
    static std::string GetShowContent(TextInfo& info, int index, ShowedText& showedText);
    /// The reveal of `PrintText`.
    static void ShowTextRX2(std::shared_ptr<TextInfo> info, int speed, std::function<void()> finish);
    /// Applies the font size and shows the revealed part alone, so the text reflows as it grows.
    static void ShowTextRX(std::shared_ptr<TextInfo> info, int speed, std::function<void()> finish);
};

} // namespace scrapline
