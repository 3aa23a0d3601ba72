#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/lumpets/screens/LumpetPerformer.h"
#include "game/lumpets/screens/LumpetRpsIcon.h"
#include "game/tables/LumpetTables.h"

/// A cell that shows one Lumpet with its four skills, or a cover in its place.
class ItemLumpetListBase : public Component {
public:
    /// An `id` below 1 shows the cover; a `slot` of 0 keeps the one that the cell has.
    void Init(int id, int slot);

    int slotId = 0;
    int lumpetId = 0;
    Maybe<const Kestovan::LumpetBasicData> basicData;

protected:
    /// The texts beside the skills' icons, in the order of `skillIcon`.
    struct StatTexts {
        std::string value;
        std::string work;
        std::string move;
        std::string active;
    };

    void OnCreate() override;
    void OnDestroy() override { performer.Release(); }
    virtual void OnClickInfo();
    /// Shows the Lumpet as it is hired.
    virtual void InitStat();
    virtual void RandomPlaySpriteAnimation() {}

    /// A skill with two texts gets its name and then its value; one with a single text only the value.
    void ShowStats(const StatTexts& values) const;
    void ShowCover(bool covered) const;

    LumpetPerformer performer;
    std::vector<Ref<Text>> power;
    OptionalRef<Node> unlockObj;
    OptionalRef<Node> lockObj;
    OptionalRef<Text> disableText;

private:
    OptionalRef<Image> img;
    OptionalRef<Image> gradeFrame;
    OptionalRef<Image> gradeBg;
    Ref<LumpetRpsIcon> rpsType;
    Ref<Text> lumpetName;
    std::vector<Ref<Image>> skillIcon;
    std::vector<Ref<Text>> lumpetSpeed;
    std::vector<Ref<Text>> moveSpeed;
    std::vector<Ref<Text>> skill;
    /// Holds the active skill's icon and texts.
    Ref<Node> skillGroup;
    OptionalRef<Text> gradeText;
    Ref<Button> infoBtn;
    OptionalRef<Node> IconRoot;
    OptionalRef<Image> DisplayIconImg;
    TEMPLATE_FIELDS(img, gradeFrame, gradeBg, rpsType, lumpetName, skillIcon, power, lumpetSpeed, moveSpeed, skill,
                    skillGroup, gradeText, infoBtn, IconRoot, DisplayIconImg, unlockObj, lockObj, disableText)
};

/// The plain cell, with no buttons of its own.
class ItemLumpetList : public ItemLumpetListBase {};
