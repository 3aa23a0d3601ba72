/*
 * Builds templates inside the running engine and checks their nodes and components against what
 * the game's code and tables rely on. CheckTemplateRules first walks the markup of each asset key,
 * then turns to a few templates with fixed names, and last to those that table rows name. Nearly
 * every check builds its own Specimen, looks up a component in it and reports through Expect,
 * which adds the template's origin to the message. The checks share one list of problems, in the
 * order they are found, and a template that cannot be built adds nothing to it through Expect.
 */
#include "game/tables/rules/CheckTemplateRules.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Instancing.h"
#include "engine/assets/Markup.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/base/ContentError.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/LineLayout.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/Loading.h"
#include "game/core/Materials.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/shop/screens/ShopContentsCurrency.h"
#include "game/stage/InGamePath.h"
#include "game/stage/InGameStage.h"
#include "game/stage/facilities/InGameFacilityRoulette.h"
#include "game/stage/screens/PageStageStartNew.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tables/EventTables.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/StageTables.h"
#include "game/tutorial/TutorialEntity.h"
#include "game/tutorial/TutorialMap.h"
#include "game/ui/PanAndZoom.h"
#include "game/ui/SpriteAnimation.h"
#include "game/ui/UIBase.h"
#include "game/ui/hud/HUDBar.h"
#include "game/ui/hud/HudOutGameBottom.h"
#include "game/ui/hud/HudOutGameTop.h"

#include <cctype>

namespace Kestovan {

namespace {

using Problems = std::vector<std::string>;

/// One template under test, built but never activated.
class Specimen {
public:
    // The report list is held by reference and must outlive the specimen. A ContentError while the
    // markup is read or the instance is built leaves root null, which the other members take as
    // "nothing to check".
    Specimen(std::string_view key, Problems& report) : problems(report) {
        TemplateLibrary& library = Engine::Current().Templates();
        try {
            origin = library.GetMarkup(key).origin;
            root = BuildInstance(library.GetBlueprint(key), Engine::Current().Scene());
        } catch (const ContentError&) {
            root = nullptr;
        }
    }
    // The destructor releases root, so a copy would release the same instance a second time.
    Specimen(const Specimen&) = delete;
    Specimen& operator=(const Specimen&) = delete;
    ~Specimen() { Assets::Release(root); }

    // Null stands both for a template that did not build and for one without a T, so callers test
    // the result before they use it.
    template <class T>
    Ref<T> Find() const {
        return root ? root->GetComponentInChildren<T>() : nullptr;
    }

    // Answers false without a report when there is no root, so a caller can return on false and
    // cover both cases. The arguments are evaluated before root is looked at, so a condition has
    // to guard its own null pointers, as in `camera && camera->useBounds`.
    bool Expect(bool holds, std::string_view rule) const {
        if (root && !holds)
            problems.push_back(origin.Describe(rule));
        return root && holds;
    }

    Ref<Node> root;

private:
    Problems& problems;
    Origin origin;
};

// A UI template without a UIBase on its root node is no screen of its own, and none of these rules
// apply to it.
void CheckScreen(const std::string& key, Problems& problems) {
    const Specimen specimen(key, problems);
    const Ref<UIBase> screen = specimen.root ? specimen.root->GetComponent<UIBase>() : nullptr;
    if (!screen)
        return;

    // The rules for toasts and for the two named popups go by the root node's name, not by the
    // template's key.
    const std::string& name = specimen.root->Name();
    // Only direct children are tested, since a node further down keeps its own active state when
    // the screen is shown. Each child that starts off is reported by name.
    for (const Ref<Node>& child : specimen.root->Children())
        specimen.Expect(
            child->IsActiveSelf(),
            fmt::format("showing the screen turns on \"{}\", so a piece that starts off sits one level deeper",
                        child->Name()));
    if (screen->GetComponent<HUDBar>())
        specimen.Expect(screen->UIType() == UIBaseType::Page, "a HUD bar is a page");
    if (screen->GetComponent<HudOutGameTop>() || screen->GetComponent<HudOutGameBottom>())
        specimen.Expect(
            screen->GetComponent<HUDBar>()->NormalOrder() < PageStageStartNew::PrologueOrder,
            fmt::format("the prologue draws over the island's bars, at order {}", PageStageStartNew::PrologueOrder));
    // A toast with a closeBtn node may still be a popup; only one without it is held to this rule.
    if (name.starts_with("PopupToast") && !specimen.root->Find("closeBtn"))
        specimen.Expect(screen->UIType() != UIBaseType::Popup, "a toast is not a popup, since it ends without Hide");
    // Closing either from outside would cut short what it grants or tells.
    if ((name == "PopupReward" || name == "PopupProduction") && screen->UIType() == UIBaseType::Popup)
        specimen.Expect(screen->DontCloseInteraction, "this popup sets DontCloseInteraction");
    if (name == "PopupReward")
        specimen.Expect(!specimen.root->Find("closeBtn"), "the reward popup has no close button");
}

/// A map hands on the taps that its steps wait for, so no other may reach the game past it.
void CheckTutorial(const std::string& key, Problems& problems) {
    const Specimen specimen(key, problems);
    const Ref<TutorialMap> map = specimen.root ? specimen.root->GetComponent<TutorialMap>() : nullptr;
    if (!specimen.Expect(bool{map}, "a tutorial is a TutorialMap"))
        return;
    // Lock may be unset or may lack a Graphic. Both leave this null, and the rule below reports
    // them like a Lock that lets taps through.
    const Ref<Graphic> lock = map->Lock ? map->Lock->GetComponent<Graphic>() : nullptr;
    specimen.Expect(lock && lock->blocksTaps, "a tutorial's Lock blocks taps");
    // Each step counts as waiting unless it is a TutorialAction. A map with three TutorialAction
    // steps and nothing else is therefore reported, while one further step of another kind is
    // enough to pass.
    const auto waits = [](const Ref<TutorialEntity>& step) { return !dynamic_cast<TutorialAction*>(step.Get()); };
    specimen.Expect(std::ranges::any_of(specimen.root->GetComponentsInChildren<TutorialEntity>(), waits),
                    "a tutorial has a step that waits");
}

/// The stage sets the camera's lower bound as it grows, which only holds while the bounds are on.
void CheckStageCamera(Problems& problems) {
    const Specimen scene("InGameTycoon", problems);
    const Ref<PanAndZoom> camera = scene.Find<PanAndZoom>();
    scene.Expect(camera && camera->useBounds, "the stage's camera keeps to its bounds");
}

/// The tab adds its sections in the purse's order, which ends with the gems, and shows those on top.
void CheckCurrencyTab(Problems& problems) {
    const Specimen shop("UI/Popup/Shop", problems);
    const Ref<ShopContentsCurrency> tab = shop.Find<ShopContentsCurrency>();
    // The search for the layout starts at the tab's own node, so a LineLayout elsewhere in the
    // shop cannot satisfy the rule by accident.
    const Ref<LineLayout> stack = tab ? tab->GetNode().GetComponentInChildren<LineLayout>() : nullptr;
    shop.Expect(stack && stack->reverse, "the currency tab stacks its sections bottom-up, gems on top");
}

void CheckCurtain(Problems& problems) {
    const Specimen root("GameRoot", problems);
    const Ref<Loading> curtain = root.Find<Loading>();
    // The comparison is strict: a curtain at exactly AboveCurtainOrder is reported too.
    root.Expect(curtain && curtain->GetNode().SortingOrder() < Loading::AboveCurtainOrder,
                fmt::format("the loading curtain stays below order {}", Loading::AboveCurtainOrder));
}

/// The start-up stops on what such an asset's `Load` refuses.
template <class Asset>
void CheckAsset(Problems& problems) {
    // Runs the asset's own Load on the built instance, so the rules for its contents stay in that
    // one place. The try covers Load alone: the specimen has already dealt with a template that
    // does not build, and one without the component is passed over.
    const Specimen specimen(Asset::AssetName, problems);
    try {
        if (const Ref<Asset> asset = specimen.Find<Asset>())
            asset->Load();
    } catch (const ContentError& fault) {
        problems.emplace_back(fault.what());
    }
}

// Clips are matched by their exact names and each missing one is a problem of its own. A figure
// without a SpriteAnimation lacks all five and gives five problems, while a name that occurs twice
// is fine.
void CheckClips(const LumpetBasicData& lumpet, Problems& problems) {
    const Specimen specimen(lumpet.lumpit_prefab, problems);
    const Ref<SpriteAnimation> figure = specimen.Find<SpriteAnimation>();
    for (const std::string clip : {"Wait", "Run", "Lumpeting", "Skill", "Money"})
        specimen.Expect(figure &&
                            std::ranges::count(figure->Played(), clip, &SpriteAnimation::AnimationInfo::aniName) > 0,
                        fmt::format("a Lumpet has the clip {}", clip));
}

/// A walker's speed is a share of the main path, so a shorter path keeps its pace at its own share of that length.
/// A tenth either way does not show.
void CheckPace(const Specimen& specimen, const InGamePath& path, float mainLength, float pace, std::string_view what) {
    // With a pace of 4 and a main path of 120, a path of 30 has a share of 4 and passes. A path of
    // 40 has a share of 3, and 3 / 4 - 1 is -0.25, which is beyond the tolerance and is reported.
    constexpr float Tolerance = 0.1f;
    const float share = mainLength / path.Length();
    specimen.Expect(std::abs(share / pace - 1) <= Tolerance,
                    fmt::format("{} is 1/{:.1f} of the main path, not about 1/{:g}", what, share, pace));
}

// Compares one stage's scene with the floors its rows ask for, then the lengths of its slot paths
// and exit paths with its main path.
void CheckFloors(const TableSet& tables, const StageSetData& stage, Problems& problems) {
    // A floor belongs to this stage only if its facility row exists as well. Floors with a
    // dangling facility_idx are not counted, and the loop over exits can rely on the lookup to
    // succeed.
    const auto isType = [&](const FacilityStageData& floor, int type) {
        const auto facility = tables.Get<FacilityBasic>()->GetData(floor.facility_idx);
        return floor.stage == stage.stage && facility && facility->facility_type == type;
    };
    const auto isWork = [&](const FacilityStageData& floor) {
        return isType(floor, Config::FacilityType::Manufacture);
    };
    const int floors = Count(tables.Get<FacilityStage>()->Where(isWork));
    const Specimen specimen(stage.scene_path, problems);
    const Ref<InGameStage> layout = specimen.Find<InGameStage>();
    // The layout may have more room than the rows need, but not less: 8 work floors in the table
    // and 7 in the scene are reported. Without a layout, enough floors or a main path there is
    // nothing to measure against, so the pace checks are skipped.
    if (!specimen.Expect(layout && layout->WorkFloorCount() >= floors,
                         fmt::format("stage {} needs room for {} work floors", stage.stage, floors)) ||
        !layout->MainPath)
        return;

    const float mainLength = layout->MainPath->Length();
    // Goes through all the floors that the scene has room for, also those that no row uses yet.
    // Order counts from 0 and the message from 1.
    for (int order = 0; order < layout->WorkFloorCount(); ++order)
        for (const Ref<InGamePath>& path : layout->SlotPathsOf(order))
            CheckPace(specimen, *path, mainLength, InGameLumpet::SlotPathPace,
                      fmt::format("a slot's path on floor {}", order + 1));
    const auto isExit = [&](const FacilityStageData& floor) { return isType(floor, Config::FacilityType::Exit); };
    for (const FacilityStageData* const row : tables.Get<FacilityStage>()->Where(isExit)) {
        // An exit is a template of its own, so it gets its own specimen and a wrong pace is
        // reported at the exit's file, not at the stage's.
        const Specimen exit(tables.Get<FacilityBasic>()->GetData(row->facility_idx)->resource_facility_prefab,
                            problems);
        // An exit without a path is left to CheckExitPath, which reports it once for the facility
        // instead of once for each stage.
        if (const Ref<InGamePath> path = exit.Find<InGamePath>())
            CheckPace(exit, *path, mainLength, InGameLumpet::ExitPathPace,
                      fmt::format("the exit path of stage {}", stage.stage));
    }
}

void CheckExitPath(const FacilityBasicData& exit, Problems& problems) {
    const Specimen specimen(exit.resource_facility_prefab, problems);
    const Ref<InGamePath> path = specimen.Find<InGamePath>();
    // A point that is absent counts as 0, which fails the `0 <` test below, so it needs no message
    // of its own. The lambda uses root and path unguarded and may only run once path is known to
    // be set.
    const auto vertexAt = [&](std::string_view id) {
        const Ref<Node> point = specimen.root->Find(id);
        return point ? path->GetRatioByIdx(point->Position()) : 0;
    };
    // The order of the terms matters, since `path &&` keeps vertexAt from running on null. With a
    // GetPathIndexMax of 6, positions 2 and 4 pass, and so do 3 and 3, but 0 and 4 or 2 and 5 are
    // reported.
    specimen.Expect(path && 0 < vertexAt("SkillEndPoint") && vertexAt("SkillEndPoint") <= vertexAt("EndPoint") &&
                        vertexAt("EndPoint") < path->GetPathIndexMax() - 1,
                    "SkillEndPoint and then EndPoint lie between the two ends of the exit's path");
}

/// The roulette comes to an event stage only in its exit's template.
void CheckEventExit(const TableSet& tables, const EventStageData& stage, Problems& problems) {
    constexpr int ExitFloor = 99;
    // The exit's row is found by the stage's idx together with floor 99. An event stage without
    // that row, or whose row names no known facility, is passed over here.
    const auto floor = tables.Get<FacilityStage>()->GetData(stage.idx, ExitFloor);
    const auto exit = floor ? tables.Get<FacilityBasic>()->GetData(floor->facility_idx) : nullptr;
    if (!exit)
        return;
    const Specimen specimen(exit->resource_facility_prefab, problems);
    specimen.Expect(bool{specimen.Find<InGameFacilityRoulette>()},
                    fmt::format("the exit of event stage {} holds the roulette", stage.idx));
}

void CheckIsland(const TableSet& tables, Problems& problems) {
    const Specimen scene("OutGame", problems);
    const Ref<OutGameIsland> island = scene.Find<OutGameIsland>();
    if (!scene.Expect(bool{island}, "this scene holds an OutGameIsland"))
        return;
    // The check runs from the tables to the scene: each row needs its object, but an object that
    // no row names is not reported.
    for (const MonumentListData& monument : tables.Get<MonumentList>()->DataList())
        scene.Expect(bool{island->GetMonument(monument.building_idx)},
                     fmt::format("monument {} has no object on the island", monument.building_idx));
    for (const IslandSectorData& sector : tables.Get<IslandSector>()->DataList())
        scene.Expect(bool{island->GetSector(sector.sector)},
                     fmt::format("sector {} has no object on the island", sector.sector));
}

/// "#RRGGBB" or "#RRGGBBAA", perhaps with an opacity after it.
bool IsRawColor(std::string_view value) {
    // Only the first word is judged, so "#FFAA00 0.5" is raw like "#FFAA00" alone. "#FFF" is not,
    // having three digits, nor is a colour given by name.
    const std::vector<std::string_view> words = SplitWords(value);
    if (words.empty() || !words[0].starts_with('#'))
        return false;
    const std::string_view digits = words[0].substr(1);
    // std::isxdigit is undefined for negative values other than EOF, which a plain char can hold
    // for non-ASCII text, hence the cast.
    return (digits.size() == 6 || digits.size() == 8) &&
           std::ranges::all_of(digits, [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)); });
}

/// The screens and the colours that rules ask for take the palette and the type scale of `Styles.xml`, so that a
/// change there restyles them all. The world's art (cities, the stage, the island, effects) keeps its own paint.
void CheckLook(std::string_view key, const Markup& element, Problems& problems) {
    const bool isScreen = key.starts_with("UI/") || key.starts_with("Kit/") || key.starts_with("Tutorial") ||
                          key == ConfigAsset::AssetName;
    // The font rule holds for the markup of any key and leaves values with a `$` alone. The colour
    // rule holds only for the screen keys above, but there it looks at each attribute, whatever
    // its name.
    for (const Attribute& attribute : element.attributes) {
        if (attribute.name == "fontSize" && attribute.value.find('$') == std::string::npos &&
            !Assets::NamedFontSize(attribute.value))
            problems.push_back(attribute.origin.Describe(
                fmt::format("fontSize=\"{}\" is not a step of the type scale in Styles.xml", attribute.value)));
        if (isScreen && IsRawColor(attribute.value))
            problems.push_back(attribute.origin.Describe(fmt::format(
                "{}=\"{}\" is not a colour of the palette in Styles.xml", attribute.name, attribute.value)));
    }
    // Children are judged under the key of the whole template, so the choice of isScreen stays the
    // same at each depth.
    for (const Markup& child : element.children)
        CheckLook(key, child, problems);
}

} // namespace

// Needs a running engine with its templates and scene. The list keeps duplicates: when two rows
// name the same faulty prefab, its problem appears twice.
std::vector<std::string> CheckTemplateRules(const TableSet& tables) {
    Problems problems;
    for (const std::string& key : Assets::Keys()) {
        // The markup is fetched before anything else is asked, so a file that fails here skips its
        // screen or tutorial checks too.
        try {
            CheckLook(key, Engine::Current().Templates().GetMarkup(key), problems);
        } catch (const ContentError&) {
            // TemplateCheck reports a file that does not parse, and nothing more can be asked of it.
            continue;
        }
        // Keys under "Kit/" and the rest have had their look checked by now and get no check by
        // prefix.
        if (key.starts_with("UI/"))
            CheckScreen(key, problems);
        else if (key.starts_with("Tutorial_"))
            CheckTutorial(key, problems);
    }
    CheckCurtain(problems);
    CheckStageCamera(problems);
    CheckCurrencyTab(problems);
    CheckAsset<ConfigAsset>(problems);
    CheckAsset<Materials>(problems);

    // The reserved index is left out, so its row may name a prefab without the usual clips.
    for (const LumpetBasicData& lumpet : tables.Get<LumpetBasic>()->DataList())
        if (lumpet.idx != ProjectUtility::ReservedLumpetIdx)
            CheckClips(lumpet, problems);
    for (const StageSetData& stage : tables.Get<StageSet>()->DataList())
        CheckFloors(tables, stage, problems);
    // Goes by the facility rows rather than the stages, so an exit that no stage uses is checked
    // as well, and one that several stages share is checked once.
    for (const FacilityBasicData& facility : tables.Get<FacilityBasic>()->DataList())
        if (facility.facility_type == Config::FacilityType::Exit)
            CheckExitPath(facility, problems);
    for (const EventStageData& stage : tables.Get<EventStage>()->DataList())
        CheckEventExit(tables, stage, problems);
    CheckIsland(tables, problems);
    return problems;
}

} // namespace Kestovan
