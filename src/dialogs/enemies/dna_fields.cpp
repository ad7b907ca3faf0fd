/*
 * Holds the tables that `DnaPanel` builds its pages from. A field ties a member of `EnemyDna` to a
 * box number, a caption and a tool tip; fields form columns, and two columns form a page. The help
 * entries stand apart and find their field by box number. Both tables are handed out as views of
 * static data, so callers neither own nor free them.
 */
#include "dialogs/enemies/dna_fields.h"

namespace telvo {
namespace {

// The order here is the order on screen. The box number is an identity and no position: box 32
// stands above box 2. The digits a box holds follow from the type of the member, so a row needs no
// width.
constexpr DnaField kGeneralLeft[] = {
    {&EnemyDna::PaletteBank, 32, "Enemy Bank", "Palette Bank"},
    {&EnemyDna::HP, 2, "HP", "HP"},
    {&EnemyDna::Damage, 3, "Damage", "Damage"},
    {&EnemyDna::EnemyWidth, 4, "Width", "Width"},
    {&EnemyDna::EnemyHeight, 5, "Height", "Height"},
};
// The name pointer has no caption because `AddField` puts the name's own text box beside it and
// returns before captions are made.
constexpr DnaField kGeneralRight[] = {
    {&EnemyDna::NamePointer, kNamePointerBox, "", ""},
    {&EnemyDna::Sound, 7, "Sound", "Sound of Impact"},
    {&EnemyDna::DeathAnim, 66, "Death Anim", "Animation played when enemy dies"},
    {&EnemyDna::HurtFlash, 68, "Hurt Flash", "Length of flash done by enemy when hit"},
    {&EnemyDna::Layer, 69, "Layer", "Layer of Enemy"},
};
// `kPaletteBox` is one of the three numbers that earn an "Edit" button in `AddField`; the other
// rows here get a caption and a box.
constexpr DnaField kPointersLeft[] = {
    {&EnemyDna::PalettePointer, kPaletteBox, "Palette Pointer", "Palette"},
    {&EnemyDna::EnemyTiles, 8, "Enemy Tiles", "What tiles are used to make the enemy (pointer)"},
    {&EnemyDna::GfxByteCount, 101, "# Bytes for GFX", "How many bytes of data to rip from ROM for graphics."},
    {&EnemyDna::EnemyParts, 121, "Enemy Parts", "# of pieces an enemy has."},
};
// Both rows get an "Edit" button, which reports the box number together with the pointer in the
// box.
constexpr DnaField kPointersRight[] = {
    {&EnemyDna::VulnerablePointer, kVulnerabilityBox, "Vulnerable Pointer", "Vulnerabilities"},
    {&EnemyDna::ItemDropPointer, kItemDropBox, "Item Drop",
     "What items are dropped after killing this enemy"},
};
// Each of these boxes has a help entry without a sign, so its caption is shown as a button. Boxes
// 10 and 9 have a second entry, which adds a "!" button on the right.
constexpr DnaField kAILeft[] = {
    {&EnemyDna::InitiationAI, 0, "Initiation AI", "Initiation AI... Sets up the enemy."},
    {&EnemyDna::RunningAI, 125, "Running AI", "Code run constantly as the enemy is redrawn."},
    {&EnemyDna::TouchAI, 10, "Touch AI", "What happens when an enemy touches you."},
    {&EnemyDna::ShotAI, 9, "Shot AI", "What happens when an enemy is shot"},
};
// Here too the captions are buttons, and box 67 has a "!" entry besides.
constexpr DnaField kAIRight[] = {
    {&EnemyDna::PowerBombAI, 141, "P. Bomb AI", "Reaction to Power Bombs"},
    {&EnemyDna::XRayAI, 133, "X-Ray AI", "Code run when x-ray is used in an enemy's presense."},
    {&EnemyDna::FrozenAI, 131, "Frozen AI", "Code to run when frozen."},
    {&EnemyDna::GrappleAI, 67, "Grapple AI", "How enemy reacts to grapple"},
    {&EnemyDna::Shot2AI, 129, "Shot 2 AI", "Shot or suckled by metroid."},
};
// No help entry names a box of the two columns of unknowns, so their captions stay plain labels.
constexpr DnaField kUnknownLeft[] = {
    {&EnemyDna::Unknown2C, 145, "J", "Unknown."},
    {&EnemyDna::Unknown2E, 147, "K", "Unknown."},
    {&EnemyDna::Unknown34, 153, "N", "Unknown."},
    {&EnemyDna::Unknown2A, 143, "I", "Unknown."},
};
constexpr DnaField kUnknownRight[] = {
    {&EnemyDna::Unknown10, 117, "2", "Unknown."},
    {&EnemyDna::Unknown16, 123, "5", "Unknown."},
    {&EnemyDna::Unknown24, 136, "F", "Unknown."},
    {&EnemyDna::Unknown26, 138, "G", "Unknown."},
};

// The position in this array is the page number that the scroll bar selects. The spans refer to
// the arrays above, which must therefore have static storage. `DnaPanel` sizes its scroll bar by
// the number of pages, so a further row is reachable without a change there.
constexpr DnaPage kPages[] = {
    {"Enemy DNA [1] (General Data)", {kGeneralLeft, kGeneralRight}},
    {"Enemy DNA [2] (General Data and Pointers)", {kPointersLeft, kPointersRight}},
    {"Enemy DNA [3] (AI)", {kAILeft, kAIRight}},
    {"Enemy DNA [4] (Unknowns)", {kUnknownLeft, kUnknownRight}},
};

// A `QString`, so that `+` can join it to a literal. It has to stand before `kHelpButtons`:
// objects of one source file are initialized in the order of their definition, and the table
// copies this text while it is built.
const QString kCommonReactions =
    "Common values are:\n"
    "8023 - normal harm to Samus\n"
    "804C - no effect\n"
    "A953 - moctroid harm to Samus\n"
    "EDEB - metroid harm to Samus\n"
    "802D - normal hit to enemy (only for shots)\n"
    "DC1C - shot reflected (only for shots)";

// A box may have two entries, one without a sign for the caption and one with a sign for the small
// button, as box 10 has. `AddField` has one place for each kind, so a box should not get two of
// the same. An empty title makes the message box use the program's name.
const DnaHelp kHelpButtons[] = {
    {0, "EnemyHelpAI1_0", nullptr, "Initiation AI",
     "ASM ran once to load an enemy.\nLoads the initial animations to use for the sprites."},
    {125, "EnemyHelpAI1_1", nullptr, "Running AI",
     "ASM ran every frame an enemy exists (unless the code redirected us elsewhere)."},
    {10, "EnemyHelpAI1_2", nullptr, "Touch AI", "ASM ran when Samus touches an enemy."},
    {9, "EnemyHelpAI1_3", nullptr, "Shot AI", "ASM ran when Samus shoots an enemy."},
    {141, "EnemyHelpAI1_4", nullptr, "Power Bomb AI", "ASM ran when a power bomb blasts an enemy."},
    {133, "EnemyHelpAI1_5", nullptr, "X-Ray AI",
     "ASM ran when x-ray has been used near an enemy.\n"
     "This is run after x-ray is turned off and cannot detect whether x-ray was actually pointed at an "
     "enemy."},
    {131, "EnemyHelpAI1_6", nullptr, "Frozen AI",
     "ASM ran while an enemy is frozen.\n"
     "8041 is the most common value, simply reducing the frozen timer and doing nothing else."},
    {67, "EnemyHelpAI1_7", nullptr, "Grapple AI", "ASM ran when Samus grapples an enemy"},
    {129, "EnemyHelpAI1_8", nullptr, "Shot 2 AI?",
     "2nd ASM for being shot?  Used while Metroid suckles you?"},
    {10, "EnemyTouchHelp1_0", "!", "", "ASM that runs when Samus touches an enemy.\n" + kCommonReactions},
    {9, "EnemyTouchHelp1_1", "!", "", "ASM that runs when Samus shots an enemy.\n" + kCommonReactions},
    {67, "GrappleHelp1", "!", "",
     "ASM that runs when Samus grapples an enemy\n"
     "\n"
     "8005 - grapple latches, enemy stops until released\n"
     "8006 - grapple ignores, enemy stops\n"
     "8007 - grapple curves, enemy unaffected\n"
     "800A - grapple latches, enemy killed\n"
     "800F - grapple stopped, enemy unaffected\n"
     "8014 - grapple latches, enemy unaffected\n"
     "8019 - grapple latches, enemy delay die\n"
     "801E - grapple latches, Samus hurt and knocked off\n"
     "8023 - die Samus die\n"
     "8037 - enemy killed\n"
     "803C - enemy becomes untouchable"},
    {66, "DeathAnimationHelp", "?", "",
     "0000 - small, round explosion\n"
     "0001 - screw attack explosion\n"
     "0002 - large, round explosion\n"
     "0003 - series of small explosions\n"
     "0004 - series of large explosions\n"},
    {69, "LayerHelp1", "?", "",
     "00 = very front\n"
     "02 = in front of Samus\n"
     "05 = between Samus and background\n"
     "0B = behind all"},
};

}  // namespace

std::span<const DnaPage> DnaPages() {
    return kPages;
}

// The texts are `QString` objects built at program start, so this must not be called from the
// initialization of a static object in another source file.
std::span<const DnaHelp> DnaHelpButtons() {
    return kHelpButtons;
}

}  // namespace telvo
