#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/shop/packs/CardPackSale.h"
#include "game/shop/screens/IShopContents.h"

/// One pack in the shop: a paid one, or the free one that an advert opens every so often.
class ShopComponentCardPack : public Component {
public:
    static constexpr int SameRow = -1;

    void Set(int idx);
    void OnClickAD();
    void UpdateAdTime(int seconds) const;

private:
    void OnCreate() override;
    Maybe<const Kestovan::ShopCardpackData> Row() const;
    void ShowOdds(int group) const;
    void ShowNote(std::string_view textKey, std::string_view colorKey) const;
    void OpenInfo() const;

    int tableIdx = SameRow;
    Lifetime disposables;

    Ref<Image> BGImg;
    /// The free pack's button, without VIP and with it.
    Ref<Button> AD;
    Ref<Button> Vip;
    Ref<CardPackSale> sale;
    Ref<Animator> packArt;
    /// The picture, which opens a paid pack's info.
    Ref<Button> infoBtn;
    Ref<Node> infoMark;
    /// Its parent is the whole note line.
    Ref<Text> notiText;
    Ref<Text> rateText;
    Ref<Text> nameText;
    TEMPLATE_FIELDS(BGImg, AD, Vip, sale, packArt, infoBtn, infoMark, notiText, rateText, nameText)
};

/// The shop's tab of card packs, for the tier that the player is in when it is first shown.
class ShopContentsCard : public IShopContents {
private:
    void OnCreate() override;
    void OnEnable() override;

    std::vector<Ref<ShopComponentCardPack>> packList;

    Prototype<ShopComponentCardPack> CardPackPrefab;
    Ref<Node> CardRoot;
    TEMPLATE_FIELDS(CardPackPrefab, CardRoot)
};
