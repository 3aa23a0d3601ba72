/*
 * Runs the template check over deliberately broken templates and compares the problems it reports,
 * each with its file and line. No instance is made, so a component hook that runs fails the test.
 */
#include "engine/assets/TemplateCheck.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

struct BellPull : Component {
    ActionName action;
    TEMPLATE_FIELDS(action)

    void OnCreate() override { ADD_FAILURE() << "a check runs no hook"; }
};
REGISTER_COMPONENT(BellPull)

struct Belfry : Component {
    void Ring() {}
    TEMPLATE_ACTION(Ring)
};
REGISTER_COMPONENT(Belfry)

using TemplateCheckTest = EngineTest;

TEST_F(TemplateCheckTest, ReportsEveryBadTemplateAndJudgesAPieceWhereItIsUsed) {
    // Ring is no action of the piece itself. It is judged inside Test/Good, where the surrounding
    // Belfry supplies it.
    Assets::AddTemplate("Test/Pull", R"(<Template does="Ring"><BellPull action="$does"/></Template>)");
    Assets::AddTemplate("Test/Good", R"(<Belfry><Use template="Test/Pull"/></Belfry>)");
    // The misspelt value stands on the third line of the user's text, so the problem belongs there
    // and not to Test/Pull.
    Assets::AddTemplate("Test/Deaf", "<Belfry>\n<Use template='Test/Pull'\ndoes='Rign'/></Belfry>");
    Assets::AddTemplate("Test/Lost", "<Node>\n<TweenAnimation target='nobody' property='scale' to='2'/></Node>");
    Assets::AddTemplate("Test/Torn", "<Node>\n</Nod>");
    Assets::AddTemplate("Test/Unused", "<Template>\n<Node sise='1'/></Template>");

    std::set<std::string> problems = TemplateCheck::Run().problems;
    // Problems from other templates are dropped. The set is sorted, which fixes the order expected
    // below.
    std::erase_if(problems, [](const std::string& problem) { return !problem.starts_with("Test/"); });
    EXPECT_THAT(problems,
                ElementsAre(StartsWith("Test/Deaf.xml:3: action=\"Rign\""), StartsWith("Test/Lost.xml:2: the target"),
                            StartsWith("Test/Torn.xml:2: "), StartsWith("Test/Unused.xml:2: ")));
}

} // namespace
