/*
 * Follows settings from Settings.json through SettingsManager and the preset's setters to screen,
 * quality, pipeline, frame rate and post-processing, and back into the file on quitting. The
 * fixture plays one run of the game at a time: a launch ends the current run, may put a file in
 * place, then starts a new world and steps it so that the settings load. Further tests cover
 * SettingApplier's paths, damaged and unreadable files, SaveSystem's bulk calls and the controls
 * that show a saved choice.
 */
#include "engine/platform/Screen.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Quality.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Dropdown.h"
#include "shooter/hud/CarouselSelector.h"
#include "shooter/settings/DefaultSettingUIElementManager.h"
#include "shooter/settings/GetAllScreenResolution.h"
#include "shooter/settings/SaveSystem.h"
#include "shooter/settings/SettingApplier.h"
#include "shooter/settings/SettingsManager.h"
#include "shooter/util/ExtensionMethods.h"
#include "support/WorldFixture.h"

#include <system_error>

namespace gloomers::Ferrox {
namespace {

using testing::HasSubstr;

class ShooterSettings : public WorldFixture {
protected:
    // Scale takes a float and Size an index, so both kinds of value can be tried. Odd is listed in
    // the section but names no setter, which gives the applier a path that leads nowhere. Each
    // call replaces the preset, so references into an earlier one must not be kept.
    void Place() {
        preset = std::make_shared<DefaultSettingsPreset>();
        preset->sections = {{"Video", {{"Scale", "SetRenderScale"}, {"Size", "SetDisplayResolution"}, {"Odd", "Set"}}}};
        SceneObject& object = SceneObject::Create("Settings");
        object.AddComponent<SettingsManager>().settingsPreset = preset;
        applier = object.AddComponent<SettingApplier>();
        volume = object.AddComponent<PostProcessVolume>();
    }

    // Quit comes first because a run writes its settings when it ends and would overwrite a file
    // put there before. If no text is given, the file on disk stays and the new run starts from
    // what the last one left. Loading happens in the step, not in Place.
    void Launch(std::string_view file = "") {
        Quit();
        if (!file.empty())
            WriteFile("Settings.json", file);
        Relaunch();
        Place();
        Step();
    }

    // The type of the value matters: 75.0f suits SetRenderScale, while the int 10 is refused as
    // another kind of value.
    void Apply(std::string path, SettingValue value) const {
        applier->path = std::move(path);
        applier->Apply(value);
    }

    static const PipelineSettings& Pipeline() { return Quality::Get().Pipeline(); }

    std::shared_ptr<DefaultSettingsPreset> preset;
    Ref<SettingApplier> applier;
    Ref<PostProcessVolume> volume;
};

TEST_F(ShooterSettings, WithoutAFileTheFinestAppliesButNoMultisampling) {
    Launch();
    EXPECT_EQ(Time::TargetFrameRate(), 240);
    EXPECT_EQ(Screen::Current().vSyncCount, 2);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Pipeline().msaaSampleCount, 0);
    EXPECT_EQ(Pipeline().mainLightShadowResolution, 4096);
    EXPECT_EQ(Pipeline().gradingLutSize, 65);
    EXPECT_TRUE(Pipeline().mainLightShadows && Pipeline().hdr && Pipeline().softShadows);
}

TEST_F(ShooterSettings, EveryMemberOfAFileIsAppliedAndWrittenBackInOrder) {
    // The text has the writer's own form, with its member order, indentation and decimals such as
    // 50.0, because it is compared as a whole with the file written on quitting. Many members are
    // choice numbers, not amounts: msaa 1 means 4 samples and shadowCascade 1 means 3 cascades.
    const std::string file = R"({
    "displayMode": 3,
    "displayResolution": 1,
    "frameLimit": 30.5,
    "verticalSync": 2,
    "renderScale": 50.0,
    "msaa": 1,
    "textureQuality": 2,
    "textureFiltering": 1,
    "shadowResolution": 6,
    "shadowDistance": 3,
    "shadowCascade": 1,
    "softShadows": 1,
    "hdr": 1,
    "colorGrading": 1,
    "postProcessing": 5
})";
    Launch(file);
    EXPECT_EQ(Screen::Current().fullScreenMode, FullScreenMode::Windowed);
    EXPECT_EQ(Screen::Width(), 1600);
    // The fraction is dropped: 30.5 becomes 30.
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_EQ(Screen::Current().vSyncCount, 0);
    EXPECT_EQ(Quality::Get().textureMipmapLimit, 2);
    EXPECT_EQ(Quality::Get().anisotropicFiltering, AnisotropicFiltering::On);
    const PipelineSettings& now = Pipeline();
    EXPECT_EQ(std::tuple(now.renderScale, now.msaaSampleCount, now.mainLightShadowResolution, now.shadowDistance,
                         now.shadowCascadeCount, now.gradingLutSize),
              std::tuple(0.5f, 4, 256, 50.0f, 3, 16));
    EXPECT_FALSE(now.mainLightShadows || now.additionalLightShadows || now.softShadows || now.hdr || now.hdrGrading);
    EXPECT_FALSE(volume->IsEnabled());
    EXPECT_EQ(volume->weight, 0);

    // With the loaded file gone, the text read below must come from the write on quitting.
    Storage::Delete("Settings.json");
    Quit();
    EXPECT_EQ(ReadFile("Settings.json"), file);
}

TEST_F(ShooterSettings, EachChoiceOfASetterAppliesItsValueAndAnyOtherTheLast) {
    Launch();
    // Taken after Launch, since Place makes a new preset. The reference below is to the live
    // settings, so it shows the state after the latest choice.
    DefaultSettingsPreset& set = *preset;
    const PipelineSettings& now = Pipeline();
    struct Row {
        const char* setter;
        std::function<void(int)> choose;
        std::function<float()> applied;
        std::vector<float> values; // for the choices 0, 1, 2...; the last stands for every choice beyond
        // How many choices past the list are tried too. Display mode sets 0, so nothing outside
        // its four values is chosen.
        int beyond = 1;
    };
    const auto as = [](auto value) { return static_cast<float>(value); };
    // Some rows fold a switch into the sign so that one float covers both: -256 is a shadow map of
    // 256 with shadows off. Post-processing gives -1 - weight when disabled, which keeps a
    // disabled volume of weight 0 (-1) apart from an enabled one (0). Its list ends in 1, so
    // choices above 5 bring back the full weight.
    const std::vector<Row> rows{
        {"display mode",
         [&](int v) { set.SetDisplayMode(v); },
         [&] { return as(Screen::Current().fullScreenMode); },
         {0, 1, 2, 3},
         0},
        {"vertical sync",
         [&](int v) { set.SetVerticalSync(v); },
         [&] { return as(Screen::Current().vSyncCount); },
         {2, 1, 0, 0}},
        {"samples", [&](int v) { set.SetMSAA(v); }, [&] { return as(now.msaaSampleCount); }, {8, 4, 2, 1, 0}},
        {"filtering",
         [&](int v) { set.SetTextureFiltering(v); },
         [&] { return as(Quality::Get().anisotropicFiltering); },
         {as(AnisotropicFiltering::ForcedOn), as(AnisotropicFiltering::On), as(AnisotropicFiltering::Off),
          as(AnisotropicFiltering::Off)}},
        {"shadow map",
         [&](int v) { set.SetShadowResolution(v); },
         [&] { return as(now.mainLightShadowResolution) * (now.mainLightShadows ? 1 : -1); },
         {4096, 2048, 1024, 512, 256, -256, -256}},
        {"other lights' shadow map",
         [&](int v) { set.SetShadowResolution(v); },
         [&] { return as(now.additionalLightShadowResolution) * (now.additionalLightShadows ? 1 : -1); },
         {4096, 2048, 1024, 512, 256, -256}},
        {"shadow distance",
         [&](int v) { set.SetShadowDistance(v); },
         [&] { return now.shadowDistance; },
         {200, 150, 100, 50, 30, 0}},
        {"cascades",
         [&](int v) { set.SetShadowCascade(v); },
         [&] { return as(now.shadowCascadeCount); },
         {4, 3, 2, 1, 0}},
        {"soft shadows", [&](int v) { set.SetSoftShadow(v); }, [&] { return as(now.softShadows); }, {1, 0}},
        {"high dynamic range", [&](int v) { set.SetHDR(v); }, [&] { return as(now.hdr); }, {1, 0}},
        {"grading",
         [&](int v) { set.SetGradingMode(v); },
         [&] { return as(now.gradingLutSize) * (now.hdrGrading ? 1 : -1); },
         {65, -16, 0}},
        {"post-processing",
         [&](int v) { set.SetPostProcssing(v); },
         [&] { return volume->IsEnabled() ? volume->weight : -1 - volume->weight; },
         {1, 0.7f, 0.5f, 0.3f, 0.1f, -1, 1}},
    };
    for (const Row& row : rows) {
        // Soft shadows have 2 values and 1 beyond, so choices 0, 1 and 2 run. For 2 the index is
        // capped at 1, which expects the last value, 0.
        for (int choice = 0; choice < std::ssize(row.values) + row.beyond; ++choice) {
            SCOPED_TRACE(fmt::format("{} {}", row.setter, choice));
            row.choose(choice);
            EXPECT_FLOAT_EQ(row.applied(), row.values[std::min<std::size_t>(choice, row.values.size() - 1)]);
        }
    }
}

TEST_F(ShooterSettings, AnApplierReachesItsSetterOrSaysWhyNot) {
    Launch();
    Apply("Video/Scale", 75.0f);
    for (const auto& [path, error] : {std::pair("Scale", "Invalid path format. Please use 'Section/Option' format."),
                                      {"Audio/Scale", "Section 'Audio' not found."},
                                      {"Video/Gamma", "Option 'Gamma' not found in section 'Video'."},
                                      {"Video/Odd", "Function 'Set' not found in preset."},
                                      {"Video/Scale", "takes another kind of value"}}) {
        Apply(path, 10);
        EXPECT_EQ(log.TakeErrors(error), 1) << path;
    }
    // Still the 75 from the first call: none of the five failures changed it.
    EXPECT_EQ(Pipeline().renderScale, 0.75f);

    Apply("Video/Size", 99);
    EXPECT_TRUE(log.Contains("no resolution number 99"));
    EXPECT_EQ(preset->data.displayResolution, 0);
}

TEST_F(ShooterSettings, ADamagedFileIsKeptAsideAndAMissingMemberTakesItsDefault) {
    Launch(R"({"renderScale": 50, "hdr": "yes"})");
    EXPECT_EQ(log.TakeErrors("Settings.json: hdr"), 1);
    EXPECT_THAT(ReadFile("Settings.json.bad-1"), HasSubstr("yes"));
    // One bad member rejects the file as a whole, so the valid 50 beside it is not taken either.
    EXPECT_EQ(preset->data.renderScale, 100);

    Launch(R"({"renderScale": 50})");
    EXPECT_EQ(preset->data.renderScale, 50);
    EXPECT_EQ(preset->data.frameLimit, 240);
}

TEST_F(ShooterSettings, AFileThatCannotBeReadIsLeftAsItIsForTheNextStart) {
    /// The real disk, but the settings cannot be read (EIO).
    class Unreadable : public Disk {
    public:
        std::string Read(const Path& file, std::uintmax_t mostBytes) override {
            if (file.filename() == "Settings.json")
                throw std::system_error(std::make_error_code(std::errc::io_error), file.string());
            return Disk::Read(file, mostBytes);
        }
    };
    Launch(R"({"renderScale": 50})");
    Quit();
    const std::string file = ReadFile("Settings.json");
    Relaunch();
    // The failing disk has to be there before the first step, because that is when the file is
    // read.
    world->Provide<Disk>(std::make_shared<Unreadable>());
    Place();
    Step();
    EXPECT_GE(log.TakeErrors("Cannot read"), 1);
    EXPECT_EQ(preset->data.renderScale, 100);
    // Gives the run a change to save. Quitting must still not write, since this run began from
    // defaults and would replace the values in the file it could not read.
    Apply("Video/Scale", 70.0f);
    Quit();
    EXPECT_GE(log.TakeErrors("could not be read in this run"), 1);
    EXPECT_EQ(ReadFile("Settings.json"), file);

    // The new world has the real disk again, and the file yields its 50, not the default 100 or
    // the 70 chosen meanwhile.
    Launch();
    EXPECT_EQ(preset->data.renderScale, 50);
}

TEST_F(ShooterSettings, QuittingBeforeTheFirstFrameLeavesTheFileAlone) {
    WriteFile("Settings.json", R"({"hdr": 1})");
    Place();
    // No step has run, so nothing is loaded yet. A write here would show as a full list of members
    // in place of the single one.
    Quit();
    EXPECT_EQ(ReadFile("Settings.json"), R"({"hdr": 1})");
}

TEST_F(ShooterSettings, DeletingAllSavesSparesTheGamesOwn) {
    WriteFile("savePlayer.json", "{}");
    WriteFile("prefs.json", "{}");
    // This is the one file written through SaveSystem. LoadAll and DeleteAllSaves both pass over
    // the two above, even the one whose name starts with "save".
    SaveSystem::Save(DefaultSettingsPresetData{}, "Settings");
    EXPECT_EQ(SaveSystem::LoadAll<DefaultSettingsPresetData>().size(), 1U);
    SaveSystem::DeleteAllSaves();
    EXPECT_THAT(Storage::List(), testing::ElementsAre("prefs.json", "savePlayer.json"));
}

TEST_F(ShooterSettings, ACarouselListsTheResolutionsShowsTheFileAndWrapsAround) {
    WriteFile("Settings.json", R"({"displayResolution": 0})");
    SceneObject& control = SceneObject::Create("Control");
    auto& carousel = control.AddComponent<UI::CarouselSelector>();
    control.AddComponent<GetAllScreenResolution>();
    Step();
    EXPECT_EQ(carousel.options.at(carousel.value), "1280x720 60Hz");

    control.AddComponent<DefaultSettingUIElementManager>().target = SettingTarget::DisplayResolution;
    // This step moves the carousel to the saved index 0, so left wraps to 2 and right wraps back
    // to 0. Had it stood at 2, the calls would give 1 and 2. The listener is added afterwards, so
    // this move is not recorded.
    Step();
    std::vector<int> chosen;
    carousel.onValueChanged.Add([&](int index) { chosen.push_back(index); });
    carousel.GoLeft();
    carousel.GoRight();
    EXPECT_THAT(chosen, testing::ElementsAre(2, 0));
}

TEST_F(ShooterSettings, ADropdownShowsTheSavedChoice) {
    WriteFile("Settings.json", R"({"hdr": 1})");
    SceneObject& control = SceneObject::Create("Control");
    auto& dropdown = control.CreateChild("Dropdown").AddComponent<Dropdown>();
    AddOption(dropdown, "On");
    AddOption(dropdown, "Off");
    // The component sits on the parent and finds the dropdown on the child. Saved numbers are
    // option positions, so "Off" must come second to match hdr 1.
    control.AddComponent<DefaultSettingUIElementManager>().target = SettingTarget::HDR;
    Step();
    EXPECT_EQ(dropdown.options.at(dropdown.Value()), "Off");
}

} // namespace
} // namespace gloomers::Ferrox
