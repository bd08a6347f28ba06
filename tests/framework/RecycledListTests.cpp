/*
 * Drives a scrolling list that reuses a few cell objects for many rows, and checks what a player
 * would see of it. makeList spawns a view with a content object inside, fills the table and lets
 * frames run; scrollTo then moves the content, and the cells follow. Two readings are compared
 * with the expected rows: shown asks the list for its live cells, while textAt finds what lies on
 * the screen at a point. The helpers use list and content, so makeList has to come first.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/ExampleList.h"
#include "tests/framework/FrameworkTest.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// A list 1000 units square over cells of 200 with gaps of 20, whose rows are named by their indices.
class RecycledLists : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        canvas = makeCanvas();
        Template::define("Cell", R"({"size": [200, 200], "Image": {}, "Text": {}, "ExampleCell": {"label": "."}})");
        Template::define("View", R"({"size": [1000, 1000], "Image": {}, "RectMask": {},
            "ScrollView": {"content": "Content"}, "children": [{"name": "Content", "pivot": [0, 1]}]})");
    }
    // Puts fields straight before cellObject in the JSON, so a non-empty value has to end with a
    // comma. The word Horizontal in it also turns the scroll view's own axis, which is set apart
    // from the list's direction. A further call leaves the earlier view on the canvas and points
    // list and content at the new one.
    void makeList(int rowCount, const std::string& fields = {}) {
        const std::string axis =
            fields.find("Horizontal") == std::string::npos ? "" : R"("horizontal": true, "vertical": false)";
        SceneObject* made = spawn(R"({"embed": "View", "ScrollView": {)" + axis + R"(}, "ExampleTableController": {)" +
                                      fields + R"("cellObject": "Cell"}})",
                                  canvas);
        list = made->get<ExampleTableController>();
        content = made->find("Content");
        for (int index = 0; index < rowCount; ++index)
            list->table.items.push_back({std::to_string(index)});
        frames();
    }
    // A larger y moves the content up and brings later rows into view: at 250 the view covers 250
    // to 1250 of the content.
    void scrollTo(float y) {
        content->anchoredPosition({0, y});
        frames();
    }
    /// What the live cells show, "-" for an inactive one.
    std::string shown() const {
        std::string texts;
        for (const RecycledCell* cell : list->CurrentCells())
            texts += (texts.empty() ? "" : " ") + (cell->object()->active() ? cell->get<Text>()->text() : "-");
        return texts;
    }
    /// The text of the cell at a point of the view, measured from its centre.
    std::string textAt(Vec2 point) const {
        // The screen's centre is at (270, 480) and two units of the view make one pixel, so {0,
        // 490} is read at (270, 725).
        const Text* text = Pointer::raycast(Vec2(270, 480) + point / 2.0f)->get<Text>();
        return text ? text->text() : "nothing";
    }
    /// Whatever the scroll position, each part of the view that belongs to a row has to show that row.
    void expectRightRows() const {
        for (float depth = 10; depth < 1000; depth += 70) {
            const float along = content->anchoredPosition().y + depth;
            const int row = static_cast<int>(std::floor(along / 220));
            // Scrolled to 250, a depth of 10 lies at 260: row 1, 60 short of that cell's middle at
            // 320, so it has to read 1. The limit of 98 leaves out the gaps and the outermost 2
            // units of a cell.
            if (row >= 0 && row < std::ssize(list->CellData()) && std::abs(along - row * 220 - 100) < 98) {
                ASSERT_EQ(textAt({0, 500 - depth}), std::to_string(row)) << "live cells: " << shown();
            }
        }
    }

    SceneObject *canvas = nullptr, *content = nullptr;
    ExampleTableController* list = nullptr;
};

TEST_F(RecycledLists, AThousandRowsFlickedThroughAndBackNeedAHandfulOfCells) {
    makeList(1000);
    const Vec2 low{270, 250}, high{270, 710};
    const auto flickUntil = [&](Vec2 from, Vec2 to, float end) {
        // Ends when the content rests exactly at end, or gives up after 100 flicks, which the
        // check of the edge row then notices.
        for (int flick = 0; flick < 100 && content->anchoredPosition().y != end; ++flick) {
            drag(from, to, 0.1f);
            for (int frame = 0; frame < 40; ++frame) {
                frames();
                ASSERT_NO_FATAL_FAILURE(expectRightRows());
            }
        }
    };
    // 1000 rows of 220 without the last gap are 219980 long; less the view's 1000, the content can
    // move by 218980.
    flickUntil(low, high, 1000 * 220 - 20 - 1000);
    EXPECT_EQ(textAt({0, -490}), "999");
    flickUntil(high, low, 0);
    EXPECT_EQ(textAt({0, 490}), "0");
    EXPECT_LE(content->childCount(), 7);
}

TEST_F(RecycledLists, CellsAreMovedBeforeNewOnesAreMadeAndLeaveNoGap) {
    makeList(10);
    EXPECT_EQ(shown(), "0 1 2 3 4");
    // Row 0 ends at 200 and is out of view, while row 5 begins at 1100, above the lower edge at
    // 1250. The cell of row 0 can serve row 5, so five cells still do.
    scrollTo(250);
    EXPECT_EQ(shown(), "1 2 3 4 5");
    // From 150 to 1150 both the end of row 0 and the beginning of row 5 are in view, so a sixth
    // cell is needed.
    scrollTo(150);
    EXPECT_EQ(shown(), "0 1 2 3 4 5") << "the last cell is still in view when the first row comes back";

    // The far end: 2180 less 1000. Rows 5 to 9 cover the view, and the sixth cell is kept but
    // switched off.
    scrollTo(1180);
    EXPECT_EQ(shown(), "5 6 7 8 9 -");
    list->ReductionContentRectTransform();
    frames();
    EXPECT_EQ(textAt({0, 490}), "0");
    expectRightRows();
}

TEST_F(RecycledLists, EveryDirectionStartsAtItsOwnEdgeWithinTheMargins) {
    // onward points the way the rows follow one another; firstCell is measured from the view's
    // centre. In the plain list its left edge is -500 + 12 = -488, its width 1000 - 12 - 8 = 980
    // and its lower edge 500 - 30 - 200 = 270.
    const struct {
        const char* fields;
        Vec2 onward;
        Rect firstCell;
    } cases[] = {
        {"", {0, -1}, {-488, 270, 980, 200}},
        {R"("scrollReverse": true,)", {0, 1}, {-488, -460, 980, 200}},
        {R"("scrollDirection": "Horizontal",)", {1, 0}, {-488, -460, 200, 930}},
        {R"("scrollDirection": "Horizontal", "scrollReverse": true,)", {-1, 0}, {292, -460, 200, 930}},
    };
    for (const auto& [fields, onward, firstCell] : cases) {
        SCOPED_TRACE(fields);
        makeList(50, fields + std::string(R"("contentPadding": {"left": 12, "right": 8, "top": 30, "bottom": 40},)"));
        const SceneObject* cell = list->CurrentCells().front()->object();
        EXPECT_EQ(Vec2(content->localPosition() + cell->localPosition()) + cell->rect().min(), firstCell.min());
        EXPECT_EQ(cell->rect().size(), firstCell.size());

        // The steps add up: 20 rows on, 15 back to row 5, then 100 on, far past the end. During
        // the wait the content returns to its last valid position, where row 45 lies at the start
        // edge.
        for (const auto& [rows, atStart] : {std::pair(20.0f, "20"), {-15.0f, "5"}, {100.0f, "45"}}) {
            content->anchoredPosition(content->anchoredPosition() - onward * rows * 220.0f);
            wait(2);
            EXPECT_EQ(textAt(onward * -450.0f), atStart);
        }
        EXPECT_EQ(textAt(onward * 450.0f), "49");
        EXPECT_LE(content->childCount(), 6);
    }
}

TEST_F(RecycledLists, ARefreshKeepsTheCellsAndNewDataReplacesThem) {
    makeList(10, R"("contentPadding": {"top": 10, "bottom": 10},)");
    EXPECT_EQ(content->rect().height, 2200);
    scrollTo(250);
    // This reference does not keep the cell alive: it turns false below, once CellData has
    // replaced the cells.
    const Ref<RecycledCell> cell = list->CurrentCells().front();
    list->table.items[1].name = "changed";
    list->table.items[6].name = "later";
    // With as many rows as before, the cells take the new texts at once, without a frame or a
    // message.
    list->SetCellDataNotCreate(list->table.items);
    EXPECT_EQ(shown(), "changed 2 3 4 5");
    EXPECT_EQ(list->CurrentCells().front().get(), cell.get());
    EXPECT_EQ(content->anchoredPosition().y, 250);

    const std::vector<ExampleItem> two{{"a"}, {"b"}};
    // The cells stay on rows 1 to 5, of which two rows of data fill just row 1; the others switch
    // off.
    list->SetCellDataNotCreate(two);
    EXPECT_EQ(shown(), "b - - - -");
    EXPECT_THAT(log.takeProblems(),
                ElementsAre("//" + std::string(37, '-') + " 传进来的列表数不一样 " + std::string(38, '-') + "//"));

    list->CellData(two);
    frames();
    EXPECT_EQ(shown(), "a b - - -");
    EXPECT_FALSE(cell);
    // Two rows with their margins need 440, but the content is kept as long as the view.
    EXPECT_EQ(content->rect().height, 1000);
    EXPECT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(RecycledLists, FewerRowsFarDownTheListAreShownByTheCellsItHas) {
    for (const auto& [rows, firstShown] : {std::pair(20, 9), {1000, 995}}) {
        SCOPED_TRACE(rows);
        makeList(rows);
        scrollTo(static_cast<float>(firstShown) * 220);
        const std::vector<ExampleItem> three{{"a"}, {"b"}, {"c"}};
        list->SetCellDataNotCreate(three);
        log.takeProblems();
        // Three rows fit into the view, so the content can rest only at 0 and has to travel back
        // there.
        wait(1);
        EXPECT_EQ(content->anchoredPosition().y, 0);
        EXPECT_THAT(shown(), StartsWith("a b c -"));
        EXPECT_LE(content->childCount(), 6) << "as many as cover the view on its way back";
        EXPECT_EQ(textAt({0, 490}), "a");
    }
}

TEST_F(RecycledLists, MoreRowsAndAJumpFarDownNeedNoMoreCellsThanTheView) {
    makeList(7);
    scrollTo(520);
    std::vector<ExampleItem> thousand;
    for (int index = 0; index < 1000; ++index)
        thousand.push_back({"new " + std::to_string(index)});
    list->SetCellDataNotCreate(thousand);
    log.takeProblems();
    // At 109490 the view's centre falls into the gap after row 499, so the text is read at the
    // middle of that row's cell, 110 above the centre.
    for (const float y : {109490.0f, 300.0f, 218900.0f}) {
        SCOPED_TRACE(y);
        scrollTo(y);
        EXPECT_LE(content->childCount(), 6);
        const int row = static_cast<int>((y + 500) / 220);
        EXPECT_EQ(textAt({0, 500 - (row * 220 + 100 - y)}), "new " + std::to_string(row));
    }
}

TEST_F(RecycledLists, AnEmptyListAndBrokenSettingsNeitherHangNorCrash) {
    makeList(0);
    EXPECT_EQ(shown(), "- - - - -");
    // A spacing of -200 cancels the cell's 200, so a row advances by 0 and dividing by that step
    // gives no row number.
    makeList(3, R"("spacing": -200,)");
    scrollTo(400);

    // This object has a scroll view but names no cell; the next names a cell but has no scroll
    // view. The log has the second one's complaint first.
    spawn(R"({"embed": "View", "ExampleController": {}})", canvas);
    spawn(R"({"ExampleController": {"cellObject": "Cell"}})", canvas)
        ->get<RecycledList>()
        ->ReductionContentRectTransform();
    frames();
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("needs a scroll view"), HasSubstr("no template")));
}

} // namespace
} // namespace scrapline
