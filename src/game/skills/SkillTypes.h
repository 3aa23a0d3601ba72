#pragma once

// The tables store all of these as plain numbers.

/// What a skill raises with its level.
enum class LumpetStat { ValueAddtive, MoveSpeed, SlotSpeed, Probability };

enum class SkillType { None, Passive, UnSeen, Copy, Dice, Speed, Influencer, Absorb, Flower, Money, Sale, Buffer };

/// The moments of a walk at which a skill may fire.
enum class SkillTrigger { None, Born, StartRun, FacilityWaitingLine, SlotWait, SlotIn, SlotOut, EndRun, EndFacility };

/// The moments at which a running skill may end.
enum class SkillEndTrigger {
    None,
    /// Its Lumpet has finished working unseen.
    Special,
    EndFacility,
    SlotOut,
    /// Its Lumpet is back on the main path.
    SlotOutEnterLine,
};

/// The tables count walking speed in ten-thousandths, and the other stats in thousandths.
inline float StatFromTable(LumpetStat stat, int value) {
    return static_cast<float>(value) / (stat == LumpetStat::MoveSpeed ? 10000.0f : 1000.0f);
}
