/*
 * Compiles a pattern into a list of items, each a set of accepted bytes with a repeat rule, and
 * matches texts against that list. `Reader` consumes the source and throws on malformed input, so
 * a constructed `Pattern` is complete. All three searches rest on `matchEnds`, which gives the end
 * of the match for each starting offset, and differ only in which offsets they look at.
 */
#include "script/lib/Pattern.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "script/lib/ascii.h"

namespace mirrowen::libString {
namespace {

using CharSet = std::bitset<256>;

constexpr std::size_t noMatch = std::string_view::npos;

std::size_t code(char c) {
    return static_cast<unsigned char>(c);
}

// Counts in `std::size_t`, because a `char` counter could not pass the highest byte and the loop
// would not end. If `first` lies above `last`, the set stays empty.
CharSet range(char first, char last) {
    CharSet set;
    for (std::size_t c = code(first); c <= code(last); ++c) set.set(c);
    return set;
}

CharSet allThat(bool (*test)(char)) {
    CharSet set;
    for (std::size_t c = 0; c < set.size(); ++c) set[c] = test(static_cast<char>(c));
    return set;
}

/// Reads a pattern's source from left to right.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source), rest_(source) {}

    std::string_view rest() const { return rest_; }

    bool skip(char c) {
        if (!rest_.starts_with(c)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    /// What one character of the text may be.
    CharSet readChoice() {
        switch (const char c = take()) {
        case '.': return ~CharSet{};
        case '%': return readEscape();
        case '[': return readSet();
        case '(':
        case ')': fail("a round bracket needs a % before it");
        default: return range(c, c);
        }
    }

private:
    [[noreturn]] void fail(const std::string& reason) const {
        throw std::invalid_argument("Malformed pattern \"" + std::string(source_) + "\": " + reason);
    }

    char take() {
        if (rest_.empty()) fail("it ends inside a set or after a %");
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    CharSet readEscape() {
        const char c = take();
        // Anything but a letter or digit stands for itself, so "%." is a plain dot. Letters and
        // digits must name a class, or `namedClass` throws.
        if (!ascii::isLetterOrDigit(c)) return range(c, c);
        return ascii::isUpper(c) ? ~namedClass(c) : namedClass(c);
    }

    CharSet namedClass(char name) const {
        switch (ascii::toLower(name)) {
        case 'a': return allThat(ascii::isLetter);
        case 'd': return allThat(ascii::isDigit);
        case 'l': return allThat(ascii::isLower);
        case 'p': return allThat(ascii::isPunctuation);
        case 's': return allThat(ascii::isSpace);
        case 'u': return allThat(ascii::isUpper);
        case 'w': return allThat(ascii::isLetterOrDigit);
        case 'x': return allThat(ascii::isHexDigit);
        default: fail(std::string("there is no class %") + name);
        }
    }

    /// A set is never empty, so a ] that comes first is a member.
    CharSet readSet() {
        const bool negated = skip('^');
        CharSet set;
        do {
            const char first = take();
            if (first == '%') {
                set |= readEscape();
            } else {
                // A hyphen right before the closing bracket is a member: "[a-]" accepts a and the
                // hyphen, "[a-f]" the six letters.
                const bool isRange = !rest_.starts_with("-]") && skip('-');
                set |= range(first, isRange ? take() : first);
            }
        } while (!skip(']'));
        return negated ? ~set : set;
    }

    std::string_view source_;
    std::string_view rest_;
};

}  // namespace

Pattern::Pattern(std::string_view source) {
    Reader reader(source);
    atStart_ = reader.skip('^');
    // The dollar sign is special only as the last character left; in "a$b" it is an ordinary one.
    while (!reader.rest().empty() && reader.rest() != "$") {
        // A repeat sign with nothing before it is read here as a plain character, as in "*a".
        const CharSet accepted = reader.readChoice();
        Repeat repeat = Repeat::once;
        if (reader.skip('+')) {
            // "a+" is stored as two items, one a and then a longest run of a, so matching needs no
            // rule for it.
            items_.push_back({accepted, Repeat::once});
            repeat = Repeat::longest;
        } else if (reader.skip('*')) {
            repeat = Repeat::longest;
        } else if (reader.skip('-')) {
            repeat = Repeat::shortest;
        } else if (reader.skip('?')) {
            repeat = Repeat::optional;
        }
        items_.push_back({accepted, repeat});
    }
    atEnd_ = reader.skip('$');
}

/// For every offset, where the match that begins there ends. It is worked out from the last item to the
/// first, one pass over the text each, because backtracking can take ages on a pattern like "a*a*a*b".
std::vector<std::size_t> Pattern::matchEnds(std::string_view text, bool mustReachEnd) const {
    std::vector<std::size_t> later(text.size() + 1);  // for the items behind the current one
    // With no items left, a match ends where it stands. If it must reach the end, only the offset
    // behind the last character qualifies.
    for (std::size_t at = 0; at < later.size(); ++at)
        later[at] = mustReachEnd && at < text.size() ? noMatch : at;

    const auto either = [](std::size_t wanted, std::size_t other) {
        return wanted != noMatch ? wanted : other;
    };
    std::vector<std::size_t> current(later.size());
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        // Runs from right to left because a repeat reads `current[at + 1]`, which must already
        // belong to this item. For "a*b" on "aab", the item b leaves only offset 2 with an end, 3;
        // the item a* then carries that 3 back to offsets 1 and 0.
        for (std::size_t at = current.size(); at-- > 0;) {
            // Nothing fits at the end of the text, which also keeps `at + 1` within the vectors.
            const bool fits = at < text.size() && item->accepted[code(text[at])];
            const std::size_t takeOne = fits ? later[at + 1] : noMatch;
            const std::size_t takeAndRepeat = fits ? current[at + 1] : noMatch;
            const std::size_t takeNone = later[at];
            switch (item->repeat) {
            case Repeat::once: current[at] = takeOne; break;
            // The order of the arguments is the preference: the greedy repeats try to take a
            // character first, the shortest one tries to stop first.
            case Repeat::optional: current[at] = either(takeOne, takeNone); break;
            case Repeat::longest: current[at] = either(takeAndRepeat, takeNone); break;
            case Repeat::shortest: current[at] = either(takeNone, takeAndRepeat); break;
            }
        }
        // The old values left in `current` do no harm, as the next pass writes every offset.
        later.swap(current);
    }
    // Keeps offset 0 alone. The vector is never empty, even for an empty text, so `matchesStart`
    // may call `front`.
    if (atStart_) later.resize(1);
    return later;
}

std::vector<Pattern::Match> Pattern::findAll(std::string_view text) const {
    const std::vector<std::size_t> ends = matchEnds(text, atEnd_);
    std::vector<Match> matches;
    for (std::size_t at = 0; at < ends.size();) {
        // The end must lie beyond the last match, which also moves the loop on after an empty
        // match. "a*" on "baa" gives 0 to 0, then 1 to 3; the empty match at 3 is left out.
        if (ends[at] != noMatch && (matches.empty() || ends[at] > matches.back().end)) {
            matches.push_back({at, ends[at]});
            at = ends[at];
        } else {
            ++at;
        }
    }
    return matches;
}

bool Pattern::matchesStart(std::string_view text) const {
    return matchEnds(text, atEnd_).front() != noMatch;
}

bool Pattern::matchesEnd(std::string_view text) const {
    // Demands the end whether or not the pattern has a dollar sign. With a leading ^ the whole
    // text must match.
    return std::ranges::any_of(matchEnds(text, true), [](std::size_t end) { return end != noMatch; });
}

}  // namespace mirrowen::libString
