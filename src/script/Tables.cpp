/*
 * Holds the teaching content as constant tables, with lookups for a colour by its name and for a
 * title by journey and scene. The plain word lists have the type that a Pool takes as its source.
 * A word may recur in several tables, as "apple" does in the vocabulary and among the fruits, and
 * has to be spelt alike in each. The tables are filled at run time in the order written here, so a
 * static initialiser in another source file must not rely on them.
 */
#include "script/Tables.h"

#include <algorithm>

namespace mirrowen {

// White and black must stay the first two rows, because tints() leaves them out by position. The
// tints are thus the seven rows from yellow to purple, and a new colour belongs after black. Names
// have to be unique, as colorNamed() stops at the first match.
const std::vector<ColorRow> Tables::color{
    {"white", Color::rgb(0xffffff)}, {"black", Color::rgb(0x000000)},  {"yellow", Color::rgb(0xffff00)},
    {"red", Color::rgb(0xff0000)},   {"orange", Color::rgb(0xffa500)}, {"blue", Color::rgb(0x0000ff)},
    {"green", Color::rgb(0x8dc63f)}, {"pink", Color::rgb(0xff00ff)},   {"purple", Color::rgb(0x7e0b80)},
};

const Names Tables::shape{"rectangle", "square", "triangle", "circle"};

// In alphabetical order, so a letter's index is its distance from "a": "d" is at 3.
const Names Tables::alphabet{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                             "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

// The index equals the value: "7" is at 7. Sorting the strings would break that, as "10" comes
// before "2".
const Names Tables::number{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// Every letter has at least one word, but nine of them, such as "g" and "x", have just one, so two
// different words cannot be had for any letter. The map is const: read it with at() or find(), as
// operator[] does not compile on it.
const std::map<std::string, Names> Tables::vocabulary{
    {"a", {"apple", "ant", "anchor"}},
    {"b", {"banana", "bee"}},
    {"c", {"carrot", "cherry"}},
    {"d", {"dog", "doll", "duck"}},
    {"e", {"elephant", "egg"}},
    {"f", {"fish", "frog"}},
    {"g", {"grape"}},
    {"h", {"horse"}},
    {"i", {"ice-cream", "igloo"}},
    {"j", {"jelly", "jacket"}},
    {"k", {"key", "kite"}},
    {"l", {"lemon", "lion"}},
    {"m", {"monkey", "mango"}},
    {"n", {"notebook"}},
    {"o", {"orange", "octopus"}},
    {"p", {"pig"}},
    {"q", {"queen", "quail"}},
    {"r", {"rabbit"}},
    {"s", {"shoes"}},
    {"t", {"tomato", "turtle"}},
    {"u", {"umbrella", "unicorn"}},
    {"v", {"vase", "van"}},
    {"w", {"wreath"}},
    {"x", {"xylophone"}},
    {"y", {"yoyo"}},
    {"z", {"zebra", "zipper"}},
};

// Each fruit is also in the vocabulary under its first letter, and no two share that letter.
// "orange" is a colour as well, so the string alone does not tell which table it came from.
const Names Tables::fruit{"apple", "banana", "cherry", "grape", "lemon", "mango", "orange", "tomato"};

// These are in the vocabulary too, but here first letters repeat: dog and duck, fish and frog.
const Names Tables::animal{"dog",    "duck",  "elephant", "fish",    "lion", "monkey", "rabbit", "frog",
                           "turtle", "zebra", "ant",      "octopus", "pig",  "quail",  "bee"};

// Three letters each. "bee" has one letter twice, so a letter does not identify a place in its
// word.
const Names Tables::spell{"ant", "bee", "dog", "cat", "key", "pig", "van"};

const Names Tables::twoCaseLetters{"a", "b", "d", "f", "g", "h", "i", "k", "q", "r", "t", "y"};

// A row's place is its scene, so inserting or removing a row shifts the title of every later scene
// in that journey. That is why equal rows are repeated and not merged: scenes 23 to 25 of play1
// share one title. The lists differ in length, with 28, 22 and 26 rows.
const Titles Tables::title{
    .play1 =
        {
            {"popballoonstolearnnumbers", "Pop these balloons to learn these numbers"},
            {"popballoonstolearnfruits", "Pop these balloons to learn these fruits"},
            {"popballoonstolearnanimals", "Pop these balloons to learn these animals"},
            {"letlearnthisnumber", "Let's learn this number"},
            {"shapestolearntheirnames", "Tap the shapes to learn their names"},
            {"counttogether", "Let's count together"},
            {"letspellthisword", "Let's spell this word together"},
            {"tapthesenumbers", "Let's tap these numbers"},
            {"tapuppercaseletterandnumbercaseletter",
             "Let's tap the uppercase letters and the matching lowercase letters"},
            {"learnaboutcolors", "Let's learn about colors"},
            {"popballoonstocount", "Pop these balloons to count"},
            {"pleasetaptheseanimals", "Please tap these animals"},
            {"taptolearnnumbers", " Let's tap to learn these numbers"},
            {"helpmefindthematchingpairs", "Please help me find the matching pairs"},
            {"taptolearntheseshapes", "Let's tap to learn these shapes"},
            {"helpmefindthematchingpairs", "Please help me find the matching pairs"},
            {"numbersinorder", "Tap these numbers in order"},
            {"learnthesecolors", "Let's learn these colors"},
            {"taptheselettersinorder", "Let's tap these letters in order"},
            {"tapthenumberstomatchdots", "Tap the numbers to match them to the right amount of dots"},
            {"helpzubifindletters", "Can you please help Zubi find the letters he wants?"},
            {"helpzubifindfruits", "Can you please help Zubi find the fruits he wants?"},
            {"learnhumanbodyparts", "Let's learn about human body parts"},
            {"learnhumanbodyparts", "Let's learn about human body parts"},
            {"learnhumanbodyparts", "Let's learn about human body parts"},
            {"helpzubifindnumbers", "Can you please help Zubi find the numbers he wants?"},
            {"helpzubifindanimals", "Can you please help Zubi find the animals he wants?"},
            {"", ""},
        },
    .play2 =
        {
            {"tapthemolestocountthem", "Please tap the moles to count them"},
            {"collectmushrooms", "Please tap the mushrooms to collect them"},
            {"learnnumberstogether", "Let's learn these numbers together"},
            {"learnletterstogether", "Let's learn these letters together"},
            {"tracenumber", "Let's learn how to trace this number"},
            {"traceletter", "Let's learn how to trace this letter"},
            {"learnthesenumbers", "Let's learn these numbers together"},
            {"pleasetapthesefruits", "Please tap these fruits"},
            {"letcompare", "Let's compare"},
            {"learnaboutcolors", "Let's learn about colors"},
            {"learnupercaseandlowercase", "Let's learn uppercase letters and lowercase letters"},
            {"pleasetapthesecolors", "Please tap these colors"},
            {"learnaboutpositions", "Let's learn about positions"},
            {"letspellthisword", "Let's spell this word together"},
            {"tapthenumberstomatchdots", "Tap the numbers to match them to the right amount of dots"},
            {"learnaboutpositions", "Let's learn about positions"},
            {"learnaboutpositions", "Let's learn about positions"},
            {"learnaboutpositions", "Let's learn about positions"},
            {"pleasetapthesecolors", "Please tap these colors"},
            {"helpzubifindtheshapes", "Can you please help Zubi find the shapes he wants?"},
            {"learnaboutheight", "Let's learn about height"},
            {"tapthenumberstomatchpictures", "Tap the numbers to match them to the correct pictures"},
        },
    .play3 =
        {
            {"learntheseletters", "Let's learn these letters together"},
            {"learnthesenumbers", "Let's learn these numbers together"},
            {"learnthesefruits", "Let's learn these fruits"},
            {"learntheseanimals", "Let's learn these animals"},
            {"learntheseshapes", "Let's learn these shapes"},
            {"learnthesecolors", "Let's learn these colors"},
            {"letcount", "Let's count"},
            {"learnaboutheight", "Let's learn about height"},
            {"learnaboutsize", "Let's learn about size"},
            {"learnletter", "Let's learn letter "},
            {"frogfindletters", "Tap the letters the frog is thinking of"},
            {"frogfindnumbers", "Tap the numbers the frog is thinking of"},
            {"tapcount", "Tap to count"},
            {"taptheseletters", "Let's tap these letters"},
            {"tapthesenumbers", "Let's tap these numbers"},
            {"learnthenumber", "Let's learn the number "},
            {"tapthesenumbers", "Let's tap these numbers"},
            {"pleasetapthesefruits", "Please tap these fruits"},
            {"pleasetaptheseletters", "Please tap these letters"},
            {"pleasetaptheseanimals", "Please tap these animals"},
            {"learntheseshapes", "Let's learn these shapes"},
            {"learnthesecolors", "Let's learn these colors"},
            {"numbersinorder", "Tap these numbers in order"},
            {"counttogether", "Let's count together"},
            {"countflowers", "Let's count the flowers"},
            {"shapestolearntheirnames", "Tap the shapes to learn their names"},
        },
};

// Picks the journey's list, then the row: scene 10 of play3 reads play3.at(9), "learnletter". A
// scene past the end makes at() throw std::out_of_range, and so does scene 0, since -1 turns into
// a huge unsigned index. The array holds only pointers, so no list is copied, and the reference
// points into this Titles object.
const TitleRow& Titles::of(Journey journey, int scene) const {
    return std::array{&play1, &play2, &play3}[indexOf(journey)]->at(scene - 1);
}

const ColorRow& Tables::colorNamed(const std::string& name) {
    // For an unknown name find() returns the end, so the index is 9, one past the last row, and
    // at() throws. Case counts: "Red" is not found.
    return color.at(std::ranges::find(color, name, &ColorRow::name) - color.begin());
}

// All nine, white and black included, in the table's order. The caller gets its own copy to change
// or pass on.
Names Tables::colorNames() {
    Names names;
    for (const ColorRow& row : color) names.push_back(row.name);
    return names;
}

}  // namespace mirrowen
