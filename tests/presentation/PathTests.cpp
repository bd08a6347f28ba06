/*
 * Checks Bezier paths and what is built from them: editing and even sampling of a `CurvesPath`,
 * saving and loading it as JSON, and the terrain mesh and waves of `WaveGenerator`. A path is a
 * flat list of anchor, control, control, anchor and so on, so every third point is an anchor and
 * an open path of n segments has 3n + 1 points. Most expected points follow from mirroring a
 * control point about its anchor or from halving a distance.
 */
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/Bezier.h"
#include "presentation/PathCreator.h"
#include "presentation/PathPlacer.h"
#include "presentation/WaveGenerator.h"
#include "tests/presentation/PresentationTest.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class PathTest : public PresentationTest {
protected:
    static CurvesPath through(std::vector<Vec2> points) {
        CurvesPath path;
        path.SvaePath(std::move(points));
        return path;
    }
    static auto at(float x, float y) { return IsAt(Vec2(x, y)); }

    // The target lies in the test's resource folder, so what `SaveFingerPath` writes can be read
    // back by `LoadFingerPath`. Names are appended directly, which is why the path ends in a
    // slash.
    PathPlacer* placer() {
        auto* made = spawn(R"({"PathCreator": {"path": {"points": [[0, 1.5], [0.5, 2]]}}, "PathPlacer": {}})")
                         ->get<PathPlacer>();
        made->path = folder.path() + "/resources/FingerPathJson/";
        return made;
    }
    WaveGenerator* wave() {
        spawn(R"({"PathCreator": {}})")->get<PathCreator>()->Reset();
        return spawn(R"({"MeshRenderer": {}, "WaveGenerator": {}})")->get<WaveGenerator>();
    }
};

TEST_F(PathTest, TheTwoCubicFormsAgreeUntilTheEnd) {
    const Vec2 a(0, 0), b(1, 3), c(4, -2), d(5, 1);
    EXPECT_THAT(Bezier::EvaluateCubic(a, b, c, d, 0.3f), IsAt(Bezier::Bezier4At(a, b, c, d, 0.3f)));
    // Past the end, at 1.5, `EvaluateCubic` stays on the last point while `Bezier4At` runs on
    // along the curve.
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 1.5f), d);
    EXPECT_GT(distance(Bezier::Bezier4At(a, b, c, d, 1.5f), d), 1);
}

TEST_F(PathTest, SegmentsAreAddedClosedAndDeleted) {
    CurvesPath path(Vec2(0));
    // The first new control mirrors (0.5, -0.5) about (1, 0), giving (1.5, 0.5); the second lies
    // halfway from there to the new anchor, at (2.25, 0.25). Closing adds two more mirrored
    // controls, one for each end.
    path.AddSegment({3, 0});
    path.IsClosed(true);
    EXPECT_THAT(path._points(), ElementsAre(at(-1, 0), at(-0.5f, 0.5f), at(0.5f, -0.5f), at(1, 0), at(1.5f, 0.5f),
                                            at(2.25f, 0.25f), at(3, 0), at(3.75f, -0.25f), at(-1.5f, -0.5f)));
    path.DeleteSegment(0);
    // Has no effect: a closed path keeps at least two segments. The first call leaves six points,
    // and segment 1 wraps round to the point at index 0.
    path.DeleteSegment(0);
    EXPECT_THAT(path.GetPointsInSegment(1), ElementsAre(at(3, 0), at(3.75f, -0.25f), at(0.5f, -0.5f), at(1, 0)));

    path.IsClosed(false);
    path.SplitSegment({2, 0}, 0);
    EXPECT_THAT(path.GetPointsInSegment(1), ElementsAre(at(2, 0), at(2.5f, 0), at(2.25f, 0.25f), at(3, 0)));
    // The argument is the index of an anchor point, not of a segment: 6 is the last of seven
    // points here. `SplitSegment` above does count in segments.
    path.DeleteSegment(6);
    EXPECT_THAT(path._points(), ElementsAre(at(1, 0), at(1.5f, 0.5f), at(1.5f, 0), at(2, 0)));
}

TEST_F(PathTest, MovingAPointKeepsTheCurveSmooth) {
    CurvesPath path = through({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}, {5.5f, 0}, {6, 0}});
    // Moving an anchor carries both its controls along, so point 4 goes to (5, 4). Moving control
    // 2 below then turns point 4 to the opposite side of the anchor at its old distance of 2,
    // which gives (3, 6).
    path.MovePoint(3, {3, 4});
    path.MovePoint(2, {3, 1});
    EXPECT_THAT(path[4], at(3, 6));

    path.AutoSetControlPoints(true);
    // Ignored, since controls are computed while they are set automatically. Around (3, 4) they
    // lie level at half the distance of 5 to each neighbour, at x 0.5 and 5.5.
    path.MovePoint(2, {9, 9});
    EXPECT_THAT(path._points(),
                ElementsAre(at(0, 0), at(0.25f, 2), at(0.5f, 4), at(3, 4), at(5.5f, 4), at(5.75f, 2), at(6, 0)));
}

TEST_F(PathTest, SamplingIsEvenAndSurvivesDegenerateInput) {
    // The first segment has no length and must not upset the sampling. The line ends at 3.5, and
    // the remaining half step gets no point.
    const CurvesPath line = through({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0.1f, 0}, {0.2f, 0}, {3.5f, 0}});
    EXPECT_THAT(line.CalculateEvenlySpacedPoints(1, 1), ElementsAre(at(0, 0), at(1, 0), at(2, 0), at(3, 0)));
    EXPECT_THAT(line.CalculateEvenlySpacedPoints(1, -1), SizeIs(4));
    EXPECT_THAT(CurvesPath().CalculateEvenlySpacedPoints(1, 1), SizeIs(0));
    // Each of these would give endless or practically endless points, so the call has to refuse
    // and log it once.
    for (const float spacing : {0.0f, -1.0f, std::nanf(""), 1e-30f}) {
        line.CalculateEvenlySpacedPoints(spacing, 1);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("spacing"))) << spacing;
    }

    CurvesPath edited = line;
    // Seven points and two segments make 7 and 2 the first indices out of range. -3 is a multiple
    // of three, like a real anchor, but negative. Each call logs once and leaves the path alone.
    edited.MovePoint(7, {1, 1});
    edited.SplitSegment({1, 1}, 2);
    edited.DeleteSegment(-3);
    EXPECT_EQ(edited._points(), line._points());
    EXPECT_THAT(log.takeProblems(), SizeIs(3));
}

TEST_F(PathTest, ASavedPathLoadsBackAndABadFileChangesNothing) {
    PathPlacer* tool = placer();
    tool->SaveFingerPath("Wheel", 3);
    const std::string file = readFile(tool->path + "Wheel/Wheel3.json").value_or("");
    EXPECT_EQ(Json::parse(file),
              Json::parse(R"({"paths":[{"path":{"x":0,"y":1.5}},{"path":{"x":0.5,"y":2}}],"partId":3})"));
    EXPECT_EQ(file.find('\n'), file.size() - 1);

    tool->LoadFingerPath("Wheel", 3);
    // There is no such file, and that is not logged: the loop below expects one problem at a time,
    // about "Wheel5". The data of file 3 stays through all the failed loads.
    tool->LoadFingerPath("Wheel", 4);
    for (const char* broken : {"{\"paths\": [", "7", R"({"paths": [{"path": 1}]})"}) {
        writeResource("FingerPathJson/Wheel/Wheel5.json", broken);
        tool->LoadFingerPath("Wheel", 5);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("Wheel5"))) << broken;
    }
    EXPECT_EQ(tool->_fingerData.partId, 3);
    ASSERT_THAT(tool->_fingerData.paths, SizeIs(2));
    EXPECT_EQ(tool->_fingerData.paths[1].path, Vec2(0.5f, 2));
}

TEST_F(PathTest, AnItemNameCannotLeadOutOfThePathFolder) {
    PathPlacer* tool = placer();
    // An empty name is passed over in silence, or the first round of the loop would find a third
    // problem.
    tool->SaveFingerPath("", 1);
    for (const char* name : {"..", "../Escape", "/tmp/Escape"}) {
        tool->SaveFingerPath(name, 1);
        tool->LoadFingerPath(name, 1);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(name), HasSubstr(name)));
    }
    EXPECT_THAT(tool->finger, SizeIs(0));
}

TEST_F(PathTest, TerrainFillsTheAreaUnderItsPoints) {
    WaveGenerator* terrain = wave();
    const Mesh& mesh = *terrain->get<MeshRenderer>()->mesh();
    terrain->Points({{0, 1}, {1, 2}, {2, 1}});
    terrain->UpdateBrod();
    // Each point gives a vertex on the ground and one at its height, and each gap two triangles: 3
    // points make 6 vertices and 4 triangles. The second `uv` value is the index divided by the
    // last index: 0, 0.5, 1.
    EXPECT_EQ(mesh.vertices, (std::vector<Vec3>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 2, 0}, {2, 0, 0}, {2, 1, 0}}));
    EXPECT_THAT(mesh.triangles, ElementsAre(0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4));
    EXPECT_EQ(mesh.uv, (std::vector<Vec2>{{0, 0}, {1, 0}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}}));

    // With one point that division would be zero by zero; the value has to be 0.
    terrain->Points({{4, 4}});
    terrain->UpdateBrod();
    EXPECT_EQ(mesh.uv, (std::vector<Vec2>{{0, 0}, {1, 0}}));

    terrain->TerrainEnable();
    EXPECT_THAT(terrain->CreatePathPoint(), SizeIs(4));
    terrain->UpdateBrod();
    EXPECT_THAT(terrain->get<MeshRenderer>()->mesh()->vertices, SizeIs(8));
}

TEST_F(PathTest, AWaveGrowsAtItsEndAndIsTrimmedAtItsStart) {
    WaveGenerator* generator = wave();
    const CurvesPath& path = generator->Creator()->path;
    generator->SpawnWave({3, 0}, Vec2(2, 1));
    EXPECT_THAT(path[5], at(2, 1));
    // The pair is given from the new end backwards: (5, 1) sits beside (6, 0) and (4, -1) beside
    // the old end (3, 0).
    generator->SpawnWave({6, 0}, {{5, 1}, {4, -1}});
    generator->RemoveFirstPos();
    EXPECT_THAT(path._points(), ElementsAre(at(3, 0), at(4, -1), at(5, 1), at(6, 0)));
}

} // namespace
} // namespace scrapline
