/*
 * Reads models from JSON text and checks what becomes of them: merged meshes, mirrored joints,
 * materials shared within an instance, and the wording of errors. Three of the tests go through
 * Parse, which names the text test.json so that the name can be looked for in a message. The last
 * one loads the model files among the assets.
 */
#include "engine/render/Model.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/model/ModelReader.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Assets.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

using RenderModel = WorldFixture;

Model Parse(std::string_view json) {
    return ReadModel(JsonNode::Parse(json, "test.json"));
}

constexpr std::string_view Figure = R"({
  "scale": 2, "materials": {"skin": {}}, "palette": {"coat": "#ff0000"},
  "pieces": [
    {"box": 1, "color": "coat", "repeat": {"count": 3, "step": [0, 1, 0]}},
    {"joint": "ArmR", "at": [1, 0, 0], "turn": [0, 90, 0], "mirror": "x", "pieces": [
      {"joint": "HandR", "at": [0, 0, 1], "box": 0.5, "material": "skin"}]},
    {"joint": "Hat", "at": [0, 9, 0], "hidden": true, "box": 1}]})";

TEST_F(RenderModel, MergesPiecesAndMirrorsJoints) {
    const Model model = Parse(Figure);
    const Ref<ModelInstance> figure = model.Instantiate(SceneObject::Create("Parent"));

    ASSERT_EQ(figure->GetComponents<MeshRenderer>().size(), 1u);
    const Mesh& body = *figure->GetComponent<MeshRenderer>()->GetMesh();
    // The three repeated boxes at 12 triangles each, in one mesh. The hands and the hat are
    // joints, so they stay out of it.
    EXPECT_EQ(body.TriangleCount(), 36u);
    EXPECT_EQ(body.vertices.back().color, Colors::Red);
    // ArmR stands at x = 1 and its turn of 90 carries the hand's z of 1 over to x, giving 2, which
    // the scale of 2 makes 4.
    EXPECT_TRUE(Near(figure->Joint("HandR")->GetTransform().Position(), {4, 0, 0}));
    EXPECT_TRUE(Near(figure->Joint("HandL")->GetTransform().Position(), {-4, 0, 0}));
    EXPECT_TRUE(Near(figure->Joint("HandL")->GetTransform().Forward(), Axis::Left));
    EXPECT_FALSE(figure->Joint("Hat")->IsActiveSelf());
    // The hidden hat, whose top would be at 9.5 * 2 = 19, does not count. The hand gives x as (2 +
    // 0.25) * 2 = 4.5 and the third box gives y as (2 + 0.5) * 2 = 5.
    EXPECT_TRUE(Near(model.RestBounds().max, {4.5f, 5, 1}));
    EXPECT_THROW(figure->Joint("Tail"), AssetError);
}

TEST_F(RenderModel, AMaterialBelongsToAllJointsOfOneInstance) {
    const Model model = Parse(Figure);
    const Ref<ModelInstance> first = model.Instantiate(SceneObject::Create("First"));
    const Ref<ModelInstance> second = model.Instantiate(SceneObject::Create("Second"));

    // Set through one renderer, the texture must show on the mirrored hand too, but neither on the
    // figure's default material nor on the second instance.
    first->FindRenderer("skin")->material->mainTexture = Texture("sprites/any");

    EXPECT_TRUE(first->Joint("HandL")->GetComponent<MeshRenderer>()->material->mainTexture);
    EXPECT_FALSE(first->GetMaterial().mainTexture);
    EXPECT_FALSE(second->GetMaterial("skin").mainTexture);
}

TEST_F(RenderModel, AnErrorNamesTheFileAndTheField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"box": [1, 2]})", "pieces[0].box"},
        {R"({"box": 1, "colour": "#fff"})", "colour"},
        {R"({"box": 1, "color": "nameless"})", "pieces[0].color"},
        {R"({"box": 1, "sphere": 1})", "at most one shape"},
        {R"({"pieces": [{"sphere": 1, "sides": 1000000}]})", "pieces[0].pieces[0].sides"},
        {R"({"box": 1, "repeat": {"count": 0}})", "repeat.count"},
        {R"({"extrude": [[0, 0], [1, 1]], "depth": 1})", "at least 3 points"},
        {R"({"box": 1, "material": "none"})", "pieces[0].material"}};
    for (const auto& bad : cases) {
        // The case becomes the first entry of pieces, hence the paths that begin with pieces[0].
        EXPECT_THAT([&] { Parse(R"({"pieces": [)" + bad.first + "]}"); },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(testing::HasSubstr("test.json"), testing::HasSubstr(bad.second))));
    }
}

TEST_F(RenderModel, EveryModelFileLoads) {
    for (const std::string& path : Assets::List("models", ".json"))
        EXPECT_NO_THROW(Model::Load(path)) << path;
}

} // namespace
} // namespace gloomers
