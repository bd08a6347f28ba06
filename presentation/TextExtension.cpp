/*
 * Reveals a text character by character while keeping its colour tags. The content is first split
 * into plain characters and coloured spans, then a timer per reveal adds one character at each
 * tick and puts the span's colour back around it. A shared list of weak references lets
 * ShowAllText reach the running reveals. Positions count code points, not bytes, so the parser and
 * the reveal must both go through utf8::decode.
 */
#include "presentation/TextExtension.h"

#include "engine/core/Streams.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

#include <optional>

namespace scrapline {

namespace {

using TextInfo = TextExtension::TextInfo;

constexpr std::string_view openingTag = "<color", closingTag = "</color>";
constexpr std::string_view transparent = "00000000";

/// The running reveals. Their timers own them, so one whose widget is gone drops out.
std::vector<std::weak_ptr<TextInfo>> textInfoList;
const ResetAfterRun reset([] { textInfoList.clear(); });

std::string coloured(std::string_view digits, std::string_view text) {
    return fmt::format("<color=#{}>{}</color>", digits, text);
}

int characterCount(std::string_view text) {
    return static_cast<int>(utf8::decode(text).size());
}

struct ColourTag {
    std::string_view digits, text, rest;
};

/// `text` begins with the opening tag; nothing when that is malformed or never closed.
std::optional<ColourTag> readTag(std::string_view text) {
    // The search for the tag's end starts at 1 to pass over its own "<".
    const std::size_t hash = text.find('#'), tagEnd = text.find_first_of("<>", 1), close = text.find(closingTag);
    // The closing tag is tested first: once it exists, tagEnd is a valid index. A missing "#" is
    // npos, which is greater than tagEnd and so is refused as well.
    if (close == std::string_view::npos || text[tagEnd] != '>' || hash > tagEnd)
        return std::nullopt;
    // For "<color=#ff0000>Hi</color>!" the positions are 7, 14 and 17, which gives "ff0000", "Hi"
    // and "!".
    return ColourTag{text.substr(hash + 1, tagEnd - hash - 1), text.substr(tagEnd + 1, close - tagEnd - 1),
                     text.substr(close + closingTag.size())};
}

struct Reveal {
    std::shared_ptr<TextInfo> info;
    std::function<void()> finish;
    bool restKeepsPlace;
    int index = -1;
    TextExtension::ShowedText showed;
    Subscription timer;

    // The index starts at -1, so the first tick shows character 0. A text of three characters ends
    // on the fourth tick, when nothing is left to add.
    void tick() {
        if (info->_isShowOver) {
            // The original string still has its tags, so the whole text appears in its colours at
            // once.
            info->_text->text(info->_originalStr);
        } else if (++index < characterCount(info->_content)) {
            const std::string withRest = TextExtension::GetShowContent(*info, index, showed);
            info->_text->text(restKeepsPlace ? withRest : showed.showText);
            return;
        }
        timer.dispose();
        info.reset();
        if (finish)
            finish();
    }
};

void startReveal(std::shared_ptr<TextInfo> info, int milliseconds, std::function<void()> finish, bool restKeepsPlace) {
    // Without a widget no timer starts and `finish` is not called.
    if (!info->_text)
        return;
    std::erase_if(textInfoList, [](const auto& entry) { return entry.expired(); });
    // Must come before `info` is moved into the reveal.
    textInfoList.push_back(info);

    const auto reveal = std::make_shared<Reveal>(Reveal{std::move(info), std::move(finish), restKeepsPlace});
    const float seconds = static_cast<float>(milliseconds) / 1000;
    reveal->timer = Timers::interval(reveal->info->_text, seconds, [reveal] { reveal->tick(); });
}

} // namespace

float TextExtension::PrintText(Text* text, std::string_view content, int speed, int fontSize,
                               std::function<void()> finish, bool changePosY) {
    constexpr float loweredY = -30;
    if (changePosY)
        text->object()->anchoredPosition({text->object()->anchoredPosition().x, loweredY});

    auto info = std::make_shared<TextInfo>(
        TextInfo{._text = text, ._fontSize = fontSize, ._originalStr = std::string(content)});
    AnalysisTestStr(info->_originalStr, info->_textColorInfoList, info->_content);
    // Content that parses to nothing, such as a tag pair with no text inside, is used as it was
    // written.
    if (info->_content.empty())
        info->_content = info->_originalStr;

    // The whole text is set invisibly before the first tick, so the height returned below is that
    // of the full text.
    text->text(coloured(transparent, info->_content));
    ShowTextRX2(std::move(info), speed, std::move(finish));
    return text->preferredHeight();
}

void TextExtension::ShowAllText() {
    // Only sets a flag: each reveal completes its text and calls its `finish` at its own next
    // tick.
    for (const auto& entry : textInfoList)
        if (const auto info = entry.lock())
            info->_isShowOver = true;
}

void TextExtension::AnalysisTestStr(std::string_view content, std::vector<TextColorInfo>& textColorInfoList,
                                    std::string& resultContent) {
    for (std::size_t start; (start = content.find(openingTag)) != std::string_view::npos;) {
        resultContent += content.substr(0, start);
        if (const std::optional<ColourTag> tag = readTag(content.substr(start))) {
            const int first = characterCount(resultContent);
            // Both ends are inclusive: "ab<color=#ff0000>cd</color>e" gives the span 2 to 3 in
            // "abcde". Spans are added in text order, which GetShowContent relies on.
            textColorInfoList.push_back({first, first + characterCount(tag->text) - 1, std::string(tag->digits)});
            resultContent += tag->text;
            content = tag->rest;
        } else {
            // A tag that cannot be read stays as ordinary text, and the search goes on behind it,
            // so the loop always advances.
            resultContent += openingTag;
            content.remove_prefix(start + openingTag.size());
        }
    }
    resultContent += content;
}

// Adds one character to `showedText`, so a caller passes the same object for each index, from 0
// upwards. An index past the end adds nothing.
std::string TextExtension::GetShowContent(TextInfo& info, int index, ShowedText& showedText) {
    const std::u32string characters = utf8::decode(info._content);
    if (const auto at = static_cast<std::size_t>(index); at < characters.size()) {
        std::vector<TextColorInfo>& spans = info._textColorInfoList;
        // Drops the spans already passed, so the front one is the current or the next. This
        // changes `info`, and going back to a lower index would lose colours.
        std::erase_if(spans, [index](const TextColorInfo& span) { return span.endPos < index; });
        const bool inSpan = !spans.empty() && index >= spans.front().statrPos;

        const std::string character = utf8::encode(characters.substr(at, 1));
        // Each character gets its own pair of tags, so the text is well formed wherever the reveal
        // stands.
        showedText.showText += inSpan ? coloured(spans.front().colorStr, character) : character;
        showedText.hideText = utf8::encode(characters.substr(at + 1));
    }
    // For "abc" at index 1 this is "ab" followed by a transparent "c".
    return showedText.showText + coloured(transparent, showedText.hideText);
}

// Keeps the hidden rest in the widget, so characters already shown do not move as others appear.
void TextExtension::ShowTextRX2(std::shared_ptr<TextInfo> info, int speed, std::function<void()> finish) {
    startReveal(std::move(info), speed, std::move(finish), true);
}

void TextExtension::ShowTextRX(std::shared_ptr<TextInfo> info, int speed, std::function<void()> finish) {
    // A font size of 0 leaves the widget's own.
    if (info->_text && info->_fontSize != 0)
        info->_text->fontSize(info->_fontSize);
    // Sets only the characters shown so far, so the layout grows with the text.
    startReveal(std::move(info), speed, std::move(finish), false);
}

} // namespace scrapline
