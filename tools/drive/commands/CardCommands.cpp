/*
 * Lets a drive script open the screens that show manager cards, hand out cards and read back how
 * many are held. The commands change the game or its screen, while the values only read the
 * records. All card counts go through CardsOf, so the single, graded and total figures agree with
 * each other. The carousel is put together here from the shop's packs, with its own kind of card
 * that can give back the pack it was set to.
 */
#include "drive/Command.h"
#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/core/Config.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/screens/PopupManagerInventory.h"
#include "game/managers/screens/PopupManagerUpgrade.h"
#include "game/managers/screens/PopupMultipleCheck.h"
#include "game/shop/packs/PopupGacha.h"
#include "game/shop/packs/ShopCardScrollView.h"
#include "game/tables/ShopExtentions.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ManagerData.h"

namespace Drive {

namespace {

/// An item of the carousel that does carry its pack.
class StockedCard : public ShopCard {
public:
    // ShowCarousel calls this on each card before the scroll view gets the list, so GetCardData
    // has a pack to give by then.
    void Set(const Kestovan::ShopCardpackData& data) override { pack = &data; }
    Maybe<const Kestovan::ShopCardpackData> GetCardData() const override { return pack; }

private:
    Maybe<const Kestovan::ShopCardpackData> pack;
};

void ShowCarousel() {
    const Ref<Node> carousel = Assets::InstantiateNow("UI/Shop/CardCarousel", Screens().UIRootT());
    // Puts the carousel at the sorting order where the top popups start.
    carousel->order = Kestovan::UISystem::START_TOP_SORTING_NUMBER;
    std::vector<Ref<ShopCard>> items;
    // All the cards are components of the carousel's own node, one for each pack.
    for (const Kestovan::ShopCardpackData* pack : Kestovan::ShopCardpackExtention::GetListByGameType())
        items.emplace_back(carousel->AddComponent<StockedCard>())->Set(*pack);
    carousel->GetComponent<ShopCardScrollView>()->UpdateData(items);
}

// The record counts the cards beyond the first: a ManagerCount of 0 is one card, 4 is five, and no
// record at all is none.
int CardsOf(const Shared<ManagerData>& manager) {
    return manager ? manager->ManagerCount + 1 : 0;
}

/// Of every grade for 0.
int CardsOfGrade(int grade) {
    int cards = 0;
    // Goes through the managers of the current mode only. For grade 0 the table row is not looked
    // up.
    for (const Shared<ManagerData>& manager : CurMode().ManagerData)
        if (grade == 0 || ManagerCards::Row(manager->ManagerIdx)->manage_grade == grade)
            cards += CardsOf(manager);
    return cards;
}

} // namespace

DRIVE_COMMAND("collection", "opens the managers' cards", [] { PopupManagerInventory::Open(); });
// The index is handed over in the callback, once OpenUI has a popup to give it to.
DRIVE_COMMAND("manager-info MANAGER", "opens that manager's popup", [](int idx) {
    Screens().OpenUI<PopupManagerUpgrade>(&Screens(),
                                          [idx](const Ref<PopupManagerUpgrade>& popup) { popup->SetData(idx); });
});
// The managers are numbered on from the first: 5 and 3 lay out 5, 6 and 7. COUNT sizes the list,
// so it must not be negative.
DRIVE_COMMAND("lay-out FIRST_MANAGER COUNT", "shows that many cards side by side", [](int first, int count) {
    std::vector<int> managers(count);
    std::iota(managers.begin(), managers.end(), first);
    Screens().OpenUI<PopupMultipleCheck>(&Screens(),
                                         [=](const Ref<PopupMultipleCheck>& popup) { popup->Set(managers, count); });
});
DRIVE_COMMAND("reward-pack GROUP CARDS", "opens a pack as a quest would", [](int group, int cards) {
    PopupGacha::Open(&Screens(), {.idx = group, .value = cards, .isGoodEffect = true});
});
// Goes through every listed manager, those already owned included.
DRIVE_COMMAND("all-managers", "gives one card of each, so that none is new", [] {
    for (const Kestovan::ManagerBasicData* manager : ManagerCards::Listed())
        UserData().SetReward(Config::RewardType::Manager, manager->manager_idx, 1);
});
DRIVE_COMMAND("carousel", "shows the packs as a carousel", ShowCarousel);

DRIVE_VALUE("cards", "the manager cards held, spare or not", [] { return CardsOfGrade(0); });
DRIVE_VALUE("cards-of-grade GRADE", "those of one grade", CardsOfGrade);
// A manager that is not owned gives 0, through the null case of CardsOf.
DRIVE_VALUE("cards-of MANAGER", "those of one manager", [](int idx) { return CardsOf(ManagerCards::Owned(idx)); });
DRIVE_VALUE("manager-level MANAGER", "0 when it is not owned", [](int idx) {
    const Shared<ManagerData> manager = ManagerCards::Owned(idx);
    return manager ? manager->ManagerLv : 0;
});

} // namespace Drive
