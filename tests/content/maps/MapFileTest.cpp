/*
 * Feeds small pieces of map JSON through parsing and building, then probes the resulting colliders
 * with rays and a character body. The fixture wraps each fragment in a complete map, so a test
 * states only the pieces it is about. Faulty fragments are expected to fail while being read,
 * before anything is built.
 */
#include "content/maps/MapBuilder.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class MapFormat : public WorldFixture {
public:
    static MapFile Read(const std::string& pieces) {
        // The "loop" prefab uses itself, which is harmless until a piece refers to it. The name
        // given at the end is the one that error messages must start with.
        return MapFile(JsonNode::Parse(R"({
            "size": [60, 40], "height": 20, "ground": "grass", "fog": [10, 90],
            "sky": {"zenith": "#00f", "horizon": "#fff"},
            "light": {"sun": "#fff", "intensity": 0.5, "angles": [45, 0], "above": "#888", "below": "#666"},
            "prefabs": {"loop": [{"use": "loop"}], "slope": [{"ramp": [2, 3, 6], "at": [10, 0], "turn": 90}]},
            "match": {"playerStarts": [[0, 0, 0]]},
            "pieces": [)" + pieces + "]}",
                                       "Test.json"));
    }

    static float HeightAt(float x, float z) { return Physics::Raycast({x, 15, z}, Axis::Down).value().point.y; }
};

TEST_F(MapFormat, CollidersFollowPrefabsMirrorsAndGrids) {
    BuildMap(Read(R"(
        {"use": "slope", "mirror": "x"},
        {"box": [1, 5, 1], "at": [0, 15], "solid": false},
        {"grid": ["#x#", "#  "], "cell": [1, 4], "at": [0, -10],
         "legend": {"#": [{"fill": [0, 2]}], "x": [{"cylinder": [0.4, 7]}]}})"));

    // The ramp is 6 long and turned to run along x from 7 to 13, so x = 12 is five sixths of the
    // way up its 3: 2.5. The grid's heights fit columns 1, 4 and 1 wide and rows 1 and 4 deep,
    // which puts its right column at x 2 to 3.
    const Vec3 heights[] = {{12, 2.5f, 0}, {-12, 2.5f, 0}, {-8, 0.5f, 0},  {0, 0, 15},
                            {0, 7, -8},    {2.5f, 2, -8},  {2.5f, 0, -11}, {-2.5f, 2, -12}};
    for (const Vec3& expected : heights)
        EXPECT_NEAR(HeightAt(expected.x, expected.z), expected.y, 0.01f) << expected.x << ", " << expected.z;
    EXPECT_TRUE(Physics::Raycast({12, 0.5f, -3}, Axis::Forward, 3)) << "a ramp is solid from the side";
}

TEST_F(MapFormat, AWallIsOpenOnlyAtItsGaps) {
    BuildMap(Read(R"({"wall": [[-9, 5], [9, 5], [9, -5]], "size": [1, 6], "gaps": [[2, 5, 3]]})"));
    const auto passes = [](float x, float y) { return !Physics::Raycast({x, y, 9}, Axis::Back, 4); };
    // The probes bracket each edge: open at 0.6 and closed at 0.4 pins the left side to within
    // 0.2. The one at 9.4 lies beyond the last point at 9 and shows that the corner is filled out.
    EXPECT_TRUE(passes(0.6f, 4.1f) && passes(3.4f, 1));
    EXPECT_FALSE(passes(0.4f, 1) || passes(3.6f, 1) || passes(2, 4.3f) || passes(9.4f, 1));
}

TEST_F(MapFormat, NobodyLeavesAnEmptyField) {
    BuildMap(Read(""));
    auto& body = SceneObject::Create("Player").AddComponent<CharacterController>();
    body.GetTransform().SetPosition({0, 5, 0});
    // One huge step must still stop at the bounds. The field reaches 30 and 20 from its centre and
    // 20 up, and the body's centre stays 0.55 short of the sides and 1.05 short of floor and
    // ceiling.
    body.Move(Vec3{500});
    EXPECT_TRUE(Near(body.GetTransform().Position(), {29.45f, 18.95f, 19.45f}, 0.05f));
    body.Move(Vec3{-500});
    EXPECT_TRUE(Near(body.GetTransform().Position(), {-29.45f, 1.05f, -19.45f}, 0.05f));
}

TEST_F(MapFormat, ErrorsNameTheFileAndTheField) {
    // The expected text includes the path to the field, with indices through nested pieces.
    // Endless nesting is reported at the prefab that recurses, not at the piece that used it.
    const std::pair<std::string, std::string> faults[] = {
        {R"({"bx": [1, 1, 1]})", "pieces[0]: expected a member that says what"},
        {R"({"box": [1, 0, 1]})", "pieces[0].box: expected sizes above zero"},
        {R"({"box": [1, 1, 1], "range": 4})", "pieces[0].range: a box has no such member"},
        {R"({"box": [1, 1, 1], "paint": "marble#fff"})", "pieces[0].paint: there is no paint \"marble\""},
        {R"({"box": [1, 1, 1], "around": 0})", "pieces[0].around: expected 1 to"},
        {R"({"pieces": [{"model": "Unicorn"}]})", "pieces[0].pieces[0].model: there is no model"},
        {R"({"picture": "nothing", "size": [1, 1]})", "pieces[0].picture: there is no picture"},
        {R"({"use": "loop"})", "prefabs.loop[0]: pieces are nested too deeply"},
        {R"({"grid": ["##", "#"], "cell": 1, "legend": {}})", "pieces[0].grid[1]: expected a row as long"},
        {R"({"grid": ["?"], "cell": 1, "legend": {}})", "pieces[0].legend"},
        {R"({"use": "tree", "scatter": {"count": 2, "size": [4, 4], "hole": [5, 5]}})", "pieces[0].scatter: the hole"}};
    for (const auto& fault : faults)
        EXPECT_THAT([&] { Read(fault.first); }, ThrowsMessage<AssetError>(HasSubstr("Test.json: " + fault.second)));
}

} // namespace
} // namespace gloomers
