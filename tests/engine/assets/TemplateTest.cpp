/*
 * Checks how template XML becomes nodes, components and bound fields. The fixture registers shared
 * styles and a Crate piece, and Make stores each test's XML under one key before instantiating it.
 * Tests then read the finished tree, or the ContentError that a mistake throws. The components at
 * the top exist to give the loader fields of many kinds to fill.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/base/ContentError.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

// A plain record, not a component. Cart holds a list of them, filled from child elements named
// after its rails field.
struct Rail : TemplateFields {
    int length = 0;
    OptionalRef<Node> end;
    TEMPLATE_FIELDS(length, end)
};

struct Motor : Component {
    // A Motor element adds its component to the enclosing node and makes no node of its own.
    static constexpr bool AttachesToParent = true;

    float speed = 0;
    OptionalRef<Node> wheel;
    TEMPLATE_FIELDS(speed, wheel)
};
REGISTER_COMPONENT(Motor)

struct Sign : Component {
    // Without a given size, the node takes its size from the content.
    static constexpr bool SizesToContent = true;

    std::string words;
    float speed = 0;
    int weight = 0;
    Color color;
    FontSize letters;
    Sprite picture;
    AssetKey cell;
    TEMPLATE_FIELDS(words, speed, weight, color, letters, picture, cell)
};
REGISTER_COMPONENT(Sign)

struct Cart : Component {
    float speed = 0;
    OptionalRef<Node> icon;
    OptionalRef<Motor> motor;
    std::vector<Ref<Node>> stars;
    std::vector<Rail> rails;
    TEMPLATE_FIELDS(speed, icon, motor, stars, rails)
};
REGISTER_COMPONENT(Cart)

struct Needy : Component {
    Ref<Sign> sign;
    bool boundWhenCreated = false;
    TEMPLATE_FIELDS(sign)

    void OnCreate() override { boundWhenCreated = sign && sign->words == "ready"; }
};
REGISTER_COMPONENT(Needy)

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        Assets::AddTemplate("Styles", R"(<Styles>
            <Color name="mud" value="#FF000080"/>
            <Color name="thinMud" value="mud 0.5"/>
            <FontSize name="loud" value="48"/>
            <Style for="Sign" words="default" weight="1" speed="1"/>
            <Style name="heavy" weight="2" speed="2" letters="loud"/>
            <Style name="heavyFast" style="heavy" speed="3"/>
            <Style name="titled" title="styled"/>
            <Style name="circular" style="circular"/>
            <Implies attribute="says" component="Sign" field="words"/>
          </Styles>)");
        // Both parameters default to empty, which makes the title sign drop out. Unslotted
        // children of the user go into body after icon, and those marked foot go into the other
        // slot.
        Assets::AddTemplate("Kit/Crate", R"(<Template title="" art="">
            <Node id="crate" size="10 20" rotation="5">
              <Sign id="title" if="$title" words="$title" picture="$art"/>
              <Node id="body"><Node id="icon"/><Slot/></Node>
              <Node id="foot"><Slot name="foot"/></Node>
            </Node>
          </Template>)");
    }

    // Each call replaces the text under the same key, so a test can instantiate Test/Subject again
    // to get a second copy of its latest XML.
    static Ref<Node> Make(std::string xml) {
        Assets::AddTemplate("Test/Subject", std::move(xml));
        return Assets::InstantiateNow("Test/Subject", nullptr);
    }

    template <class T>
    static Ref<T> Make(std::string xml) {
        return Make(std::move(xml))->GetComponent<T>();
    }

    static std::vector<std::string> Names(const std::vector<Ref<Node>>& nodes) {
        std::vector<std::string> names;
        for (const Ref<Node>& node : nodes)
            names.push_back(node->Name());
        return names;
    }
};

TEST_F(TemplateTest, APieceTakesParametersAttributesAndChildrenFromItsUser) {
    const Ref<Node> root = Make(R"(<Node>
        <Crate id="full" style="titled" width="30"><Node id="b" slot="foot"/><Node id="a"/></Crate>
        <Use template="Kit/Crate"/>
      </Node>)");

    const Ref<Node> full = root->Find("full");
    // The user's width replaces only the x of the piece's 10 by 20, and the rotation is kept.
    EXPECT_EQ(full->Size(), (Vec2{30, 20}));
    EXPECT_EQ(full->Rotation(), 5);
    // The titled style supplies the title parameter, so the sign's condition holds and its words
    // are filled.
    EXPECT_EQ(full->Find("title")->GetComponent<Sign>()->words, "styled");
    EXPECT_THAT(Names(full->Find("body")->Children()), ElementsAre("icon", "a"));
    EXPECT_THAT(Names(full->Find("foot")->Children()), ElementsAre("b"));
    // No title was given here, so the sign is left out.
    EXPECT_THAT(Names(root->Find("crate")->Children()), ElementsAre("body", "foot"));
    // The root has no id and takes the last part of its template key.
    EXPECT_EQ(root->Name(), "Subject");
}

TEST_F(TemplateTest, RepeatsCountAndSumsAreWorkedOut) {
    // The counter runs from 1 to 4, and the odd values are skipped. That leaves 2 and 4, whose
    // doubled values name the nodes n4 and n8.
    const Ref<Node> root = Make(R"x(<Node>
        <Repeat count="(1+3)" from="1">
          <Sign id="n($i*2)" unless="($i%2)" pos="(1/4) (-8*$i+1.5)" words="(1/3) $$${i}0"/>
        </Repeat>
      </Node>)x");

    ASSERT_THAT(Names(root->Children()), ElementsAre("n4", "n8"));
    // With the counter at 4 the sums give 1/4 = 0.25 and -8*4+1.5 = -30.5.
    EXPECT_EQ(root->Child(1)->AnchoredPosition(), (Vec2{0.25f, -30.5f}));
    // The sum in words stays as written. The doubled dollar becomes one, and the braces keep the
    // following 0 out of the counter's name, which gives $40.
    EXPECT_EQ(root->Child(1)->GetComponent<Sign>()->words, "(1/3) $40");
}

TEST_F(TemplateTest, OwnAttributesLieOverStylesWhichLieOverDefaults) {
    // Speed is 1 by default, 2 in heavy and 3 in heavyFast, so 3 wins. Weight is 2 in heavy, but
    // the element's own 9 lies on top.
    const Ref<Sign> sign = Make<Sign>(R"(<Sign style="heavyFast" color="thinMud" weight="9"/>)");
    EXPECT_EQ(sign->words, "default");
    EXPECT_EQ(sign->speed, 3);
    EXPECT_EQ(sign->weight, 9);
    // The mud colour has alpha 0x80, which is 128, and thinMud halves it to 64.
    EXPECT_EQ(sign->color, (Color{1, 0, 0, 64.0f / 255}));
    EXPECT_EQ(sign->letters.pixels, 48);
    EXPECT_EQ(Make<Sign>(R"(<Sign letters="30"/>)")->letters.pixels, 30);

    EXPECT_EQ(Make<Sign>(R"(<Node says="hello"/>)")->words, "hello");
    // An empty value implies no component at all.
    EXPECT_FALSE(Make<Sign>(R"(<Node says=""/>)"));
}

TEST_F(TemplateTest, FillStretchesInsideTheMarginAndAnAnchorSetsThePivot) {
    const Ref<Node> root = Make(R"(<Node size="200 100">
        <Node size="fill" margin="10 20 30 40" pivot="0.2 0.9"/>
        <Node size="fill 10" anchor="top-right" pos="0 -5"/>
        <Sign height="7"/>
      </Node>)");

    // The parent spans -100 to 100 and -50 to 50. Margins run left, top, right, bottom, so the
    // corners are (-100+10, -50+40) and (100-30, 50-20). The pivot must not shift a filled
    // rectangle.
    const Rect inset = root->Child(0)->WorldRect();
    EXPECT_LT((inset.min - Vec2{-90, -10}).Length() + (inset.max - Vec2{70, 30}).Length(), 0.001f);
    EXPECT_EQ(root->Child(0)->layout.width, Sizing::Fill);
    // The top edge lies 5 below the parent's, at 45, and the height of 10 puts the bottom at 35. A
    // centred pivot would give 40 to 50 instead.
    EXPECT_EQ(root->Child(1)->WorldRect(), (Rect{{-100, 35}, {100, 45}}));
    // Only the height was given, so the width still follows the content.
    EXPECT_EQ(root->Child(2)->layout.width, Sizing::Auto);
    EXPECT_EQ(root->Child(2)->layout.height, Sizing::Fixed);
}

TEST_F(TemplateTest, AFieldLooksBelowThenInPiecesThenInTheRestOfItsFile) {
    // The cases take away the nearest match step by step: a node below the cart, then one inside a
    // piece, then one elsewhere in the file. The last two name the target outright, where a path
    // may skip levels and a dot means the cart's own node.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Node component="Cart"><Crate/><Node id="own icon"/></Node>)", "Subject/own"},
        {R"(<Node component="Cart"><Crate/></Node>)", "Subject/crate/body/icon"},
        {R"(<Node component="Cart"/>)", "Subject/far"},
        {R"(<Node component="Cart" icon="second/icon"><Crate/><Crate id="second"/></Node>)", "second/body/icon"},
        {R"(<Node id="self" component="Cart" icon="."/>)", "Subject/self"},
    };
    for (const auto& [cart, path] : cases) {
        const Ref<Node> root = Make(fmt::format(R"(<Node><Node id="far icon"/>{}</Node>)", cart));
        EXPECT_THAT(root->GetComponentInChildren<Cart>()->icon->Path(), testing::EndsWith(path)) << cart;
    }
}

TEST_F(TemplateTest, EveryInstanceBindsItsOwnListsAndRecords) {
    // Each repeated node answers to two ids, its own s0 or s1 and the shared stars, which gathers
    // them into the list field. The counter starts at 0 when no from is given.
    const Ref<Cart> first = Make<Cart>(R"(<Node component="Cart">
        <Repeat count="2"><Node id="s$i stars"/><rails length="$i" end="s$i"/></Repeat>
      </Node>)");
    const Ref<Cart> second = Assets::InstantiateNow("Test/Subject", nullptr)->GetComponent<Cart>();

    for (const Ref<Cart>& cart : {first, second}) {
        EXPECT_EQ(cart->GetNode().Name(), "Cart");
        // Comparing with the cart's own children proves that the second instance does not point
        // into the first.
        EXPECT_EQ(cart->stars, cart->GetNode().Children());
        ASSERT_EQ(Count(cart->rails), 2);
        EXPECT_EQ(cart->rails[1].length, 1);
        EXPECT_EQ(cart->rails[1].end, cart->stars[1]);
    }
}

TEST_F(TemplateTest, APathMarkedOptionalMayFindNothing) {
    const Ref<Cart> cart =
        Make<Cart>(R"(<Node component="Cart" stars="a missing? b?"><Node id="a"/><Node id="b"/></Node>)");
    // The missing path adds no empty entry, so the list holds exactly a and b.
    EXPECT_EQ(cart->stars, cart->GetNode().Children());
}

TEST_F(TemplateTest, ComponentsShareTheirNodesAttributesAndAnAttachedOneIsFoundByItsId) {
    Assets::AddTemplate("Kit/SharedMotor", R"(<Motor speed="8"/>)");
    // The speed on the node reaches both Cart and Sign. Of the two motors, the one with the id
    // fills the cart's motor field.
    const Ref<Cart> cart = Make<Cart>(R"(<Node component="Cart Sign" speed="4">
        <Motor/><SharedMotor id="motor" enabled="false"/><With component="Needy"/><Node id="wheel"/>
      </Node>)");

    EXPECT_EQ(cart->speed, 4);
    EXPECT_EQ(cart->GetComponent<Sign>()->speed, 4);
    EXPECT_EQ(cart->motor->speed, 8);
    EXPECT_FALSE(cart->motor->IsEnabled());
    // The wheel is the first child because neither motor made a node.
    EXPECT_EQ(cart->motor->wheel, cart->GetNode().Child(0));
    // No node has the id sign, so the field falls back to the Sign on its own node.
    EXPECT_EQ(cart->GetComponent<Needy>()->sign, cart->GetComponent<Sign>());
}

TEST_F(TemplateTest, FieldsAreBoundBeforeAnyHookRuns) {
    // Needy reads its sign's words inside OnCreate, so other components' fields must be filled by
    // then too. An inactive target still binds.
    EXPECT_TRUE(Make<Needy>(R"(<Node component="Needy"><Sign id="sign" words="ready" active="false"/></Node>)")
                    ->boundWhenCreated);
}

TEST_F(TemplateTest, AMistakeIsNamedWithItsFileAndLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Node id=a/>)", "attribute"},
        {R"(<Node id="a" id="b"/>)", "given twice"},
        {R"(<Nod/>)", "<Nod> is no kit piece"},
        {R"(<Node component="Kart"/>)", "no component Kart"},
        {R"(<Node colour="red"/>)", "takes the attribute colour"},
        {R"(<Crate titel="x"/>)", "takes the attribute titel"},
        {R"(<Node component="Cart"><rails lenght="1"/></Node>)", "takes the attribute lenght"},
        {R"(<Node size="1 2 3"/>)", "not a valid value"},
        {R"x(<Sign speed="(1/0)"/>)x", "not a valid value"},
        {R"(<Sign color="#12345"/>)", "not a valid value"},
        {R"(<Sign letters="whisper"/>)", "not a valid value"},
        {R"(<Sign cell="No/Such"/>)", "No/Such"},
        {R"(<Crate title="x" art="No/Such"/>)", "No/Such"},
        {R"(<Node component="Needy"/>)", "sign of Needy is bound to nothing"},
        {R"(<Node component="Needy"><Node id="sign"/></Node>)", "no component of the field's type"},
        {R"(<Node component="Cart" icon="nowhere"/>)", "no id here"},
        {R"(<Node component="Cart" stars="a? nowhere"><Node id="a"/></Node>)", "\"nowhere\", which is no id here"},
        {R"(<Node style="missing"/>)", "no style"},
        {R"(<Node id="$what"/>)", "$what is not a parameter"},
        {R"(<Crate><Node slot="head"/></Crate>)", "no slot"},
        {R"(<Use template="Test/Subject"/>)", "contains itself"},
    };
    for (const auto& [mistake, problem] : cases)
        EXPECT_THAT([xml = fmt::format("<Node>\n{}\n</Node>", mistake)] { Make(xml); },
                    ThrowsMessage<ContentError>(AllOf(StartsWith("Test/Subject.xml:2: "), HasSubstr(problem))));

    // Node takes none of the attributes that heavy sets, so the error points at the style's own
    // line and not at its user.
    EXPECT_THAT([] { Make(R"(<Node style="heavy"/>)"); }, ThrowsMessage<ContentError>(StartsWith("Styles.xml:6: ")));
    EXPECT_THAT([] { Make(R"(<Node style="circular"/>)"); }, ThrowsMessage<ContentError>(HasSubstr("on itself")));
    Step();
    // Failed builds must leave no half-made nodes in the scene, even after a step.
    EXPECT_EQ(engine.Scene().ChildCount(), 0);
}

} // namespace
