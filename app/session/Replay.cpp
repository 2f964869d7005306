/*
 * Reads and writes the text form of a replay, and moves preferences between a store and the
 * document a replay carries. Reading is one forward pass: fixed headers, optional timeline lines,
 * then the input and script sections, whose commands are merged into one list by frame. The parts
 * of the reader share one line cursor, so they must run in that order, and the cursor's line
 * number goes into their error messages. FormatReplay writes the same layout, so a change to one
 * side needs the same change to the other.
 */
#include "app/session/Replay.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "app/session/CommandLine.h"
#include "app/session/TextJoin.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesFormat.h"

namespace session {
namespace {

// One table serves both directions, the word for a result when writing and the result for a word
// when reading, so the two cannot drift apart.
struct ResultName {
    std::string_view word;
    engine::ShowResult result;
};
constexpr ResultName kResults[] = {{"finished", engine::ShowResult::Finished},
                                   {"skipped", engine::ShowResult::Skipped},
                                   {"failed", engine::ShowResult::Failed}};

// A result missing from the table is written as "failed", a word the reader accepts.
std::string_view ResultWord(engine::ShowResult result) {
    for (const ResultName& r : kResults)
        if (r.result == result) return r.word;
    return "failed";
}

// %.9g: a float read back with strtof is the same float.
std::string FloatText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

// Accepts text only when the whole of it is one finite number. strtof would skip leading white
// space, so that is refused first; "1.5x" fails because `end` stops at the x, "1e50" because it is
// out of range for a float, and "inf" because it is not finite. `out` is left alone on failure.
bool ParseFloat(const std::string& text, float& out) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ParseYesNo(const std::string& text, bool& out) {
    if (text != "yes" && text != "no") return false;
    out = text == "yes";
    return true;
}

// A minus sign is refused up front, so "-0" is not taken for frame 0. The INT_MAX bound keeps the
// cast in range where long has 32 bits.
bool ParseFrame(const std::string& text, long& out) {
    long long whole = 0;
    if (!text.empty() && text[0] == '-') return false;
    if (!ParseWhole(text, 0, INT_MAX, whole)) return false;
    out = static_cast<long>(whole);
    return true;
}

// The lines of a text, each without its line break (and a carriage return before it).
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    // A final line break does not produce an extra empty line: after "a\n" the position is 2, the
    // size of the text, and the next call returns false.
    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        std::size_t eol = text_.find('\n', pos_);
        if (eol == std::string_view::npos) eol = text_.size();
        line = text_.substr(pos_, eol - pos_);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Goes one past the end when the last line has no break. In "a\nb" the second line leaves
        // the position at 4 in a text of 3 characters, which is why offset() clamps it.
        pos_ = eol + 1;
        ++number_;
        return true;
    }
    // The number of the line last returned, counted from 1. It stays the same when Next finds no
    // more lines.
    int number() const { return number_; }
    // Where the next line starts, never past the end, since substr throws on a start beyond the
    // size.
    std::size_t offset() const { return pos_ > text_.size() ? text_.size() : pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int number_ = 0;
};

// Parses one replay text, for a single call of Read. It holds a view of the text, which must
// outlive it, and collects settings, commands and error in `result_`.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text), lines_(text) {}

    ParsedReplay Read();

private:
    // The next line as "KEY VALUE"; false (with the error set) when it is not.
    bool Header(std::string_view key, std::string& value);
    bool Fail(const std::string& reason) {
        result_.error = Join({"replay line ", std::to_string(lines_.number()), ": ", reason});
        return false;
    }
    bool Bad(std::string_view key, const std::string& value, std::string_view expected) {
        return Fail(Join({key, ": '", value, "' is not ", expected}));
    }
    bool ReadHeaders();
    bool ReadTimeline(std::string_view& line);
    bool ReadSections(std::string_view line);
    bool ReadScript(std::string_view text, int firstLine, std::vector<ScriptCommand>& out);

    std::string_view text_;
    Lines lines_;
    ParsedReplay result_;
};

// The length is tested before the character after the key is looked at. For the key "dt", the line
// "dt 0.02" gives "0.02", "dt" alone is not a header, and "dt " gets the message about a missing
// value. On success the value is never empty.
bool Reader::Header(std::string_view key, std::string& value) {
    std::string_view line;
    if (!lines_.Next(line)) return Fail(Join({"the file ends before '", key, "'"}));
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ')
        return Fail(Join({"'", key, " VALUE' expected"}));
    value = std::string(line.substr(key.size() + 1));
    if (value.empty()) return Fail(Join({key, " needs a value"}));
    return true;
}

bool Reader::ReadHeaders() {
    Replay& r = result_.replay;
    if (text_.empty()) {
        result_.error = "the file is empty";
        return false;
    }
    std::string_view first;
    if (!lines_.Next(first) || first != kReplayFirstLine)
        return Fail(Join({"not a replay file (the first line must be '", kReplayFirstLine, "')"}));
    // The values go on to C string functions such as strtof, which would stop at a NUL and ignore
    // what follows it.
    if (text_.find('\0') != std::string_view::npos) return Fail("a NUL byte is not allowed in a replay");

    std::string v;
    long long whole = 0;
    // All twelve headers are required, in exactly this order, the one FormatReplay writes.
    if (!Header("game", v)) return false;
    if (!content::ParseGameId(v, r.game)) return Bad("game", v, content::GameNameChoice());
    if (!Header("scene", v)) return false;
    r.scene = v;
    if (!Header("seed", v)) return false;
    if (!ParseSeed(v, r.seed)) return Bad("seed", v, "a whole number >= 0");
    if (!Header("dt", v)) return false;
    if (!ParseFloat(v, r.dt) || !(r.dt > 0.0f)) return Bad("dt", v, "a number of seconds > 0");
    if (!Header("screen", v)) return false;
    if (!ParseSize(v, 1, 100000, r.screenWidth, r.screenHeight)) return Bad("screen", v, "WIDTHxHEIGHT in pixels");
    if (!Header("dev", v)) return false;
    if (!ParseYesNo(v, r.dev)) return Bad("dev", v, "yes or no");
    if (!Header("ads", v)) return false;
    if (!ParseYesNo(v, r.adsReady)) return Bad("ads", v, "yes or no");
    if (!Header("tap-finger", v)) return false;
    // `v[0]` exists because Header refuses an empty value.
    if (v[0] == '-' || !ParseWhole(v, 0, INT_MAX, whole)) return Bad("tap-finger", v, "a finger id (a whole number >= 0)");
    r.tapFinger = static_cast<int>(whole);
    if (!Header("bot", v)) return false;
    if (!ParseYesNo(v, r.bot)) return Bad("bot", v, "yes or no");
    if (!Header("bot-miss", v)) return false;
    if (!ParseChance(v, r.botMiss)) return Bad("bot-miss", v, "a chance between 0 and 1");
    if (!Header("frames", v)) return false;
    if (!ParseFrame(v, r.frames)) return Bad("frames", v, "a whole number of frames >= 0");
    if (!Header("prefs", v)) return false;
    // Decoded only as a check: the document is kept as text, and FillStore decodes it again. A
    // document with skipped entries is refused too, because the run would start without those
    // preferences.
    engine::PreferenceMap values;
    const engine::prefs_format::DecodeResult decoded = engine::prefs_format::Decode(v, values);
    if (!decoded.ok) return Fail(Join({"prefs: not a preferences document: ", decoded.error}));
    if (!decoded.skipped.empty()) return Fail(Join({"prefs: ", decoded.skipped.front()}));
    r.prefs = v;
    return true;
}

// The optional lines, up to the first line that is none of them (left in `line`).
bool Reader::ReadTimeline(std::string_view& line) {
    Replay& r = result_.replay;
    for (;;) {
        if (!lines_.Next(line)) return Fail("the file ends before 'input'");
        // A line without a space is a kind by itself, so "input" falls through to the return below
        // and is left for ReadSections.
        const std::size_t space = line.find(' ');
        const std::string_view kind = line.substr(0, space);
        if (kind != "length" && kind != "size" && kind != "ad") return true;
        // KIND FRAME VALUE, one space apart.
        const std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        // In "ad 120 finished" the rest is "120 finished", split at index 3 into "120" and
        // "finished". A second space anywhere after that, as in "ad 120  finished", is an error.
        const std::size_t second = rest.find(' ');
        if (second == std::string_view::npos || rest.find(' ', second + 1) != std::string_view::npos)
            return Fail(Join({kind, " takes FRAME VALUE, one space apart"}));
        const std::string frame(rest.substr(0, second));
        const std::string value(rest.substr(second + 1));

        long f = 0;
        if (!ParseFrame(frame, f)) return Bad(kind, frame, "a frame number >= 0");
        if (kind == "length") {
            float seconds = 0.0f;
            if (!ParseFloat(value, seconds) || !(seconds > 0.0f)) return Bad(kind, value, "a number of seconds > 0");
            // ReplayFrameSeconds walks this list forward once, so frames must strictly ascend.
            // Each kind is checked against its own list only, so the kinds may be mixed in the
            // file.
            if (!r.lengths.empty() && f <= r.lengths.back().frame) return Fail("length: frames must ascend");
            r.lengths.push_back({f, seconds});
        } else if (kind == "size") {
            ReplayScreen s{f, 0, 0};
            if (!ParseSize(value, 1, 100000, s.width, s.height)) return Bad(kind, value, "WIDTHxHEIGHT in pixels");
            if (!r.screens.empty() && f <= r.screens.back().frame) return Fail("size: frames must ascend");
            r.screens.push_back(s);
        } else {
            const auto found = std::find_if(std::begin(kResults), std::end(kResults),
                                            [&](const ResultName& n) { return n.word == value; });
            if (found == std::end(kResults)) return Bad(kind, value, "finished, skipped or failed");
            // Unlike the other two kinds, several ads may end in the same frame; they keep the
            // order of the file.
            if (!r.adEnds.empty() && f < r.adEnds.back().frame) return Fail("ad: frames must not go back");
            r.adEnds.push_back({f, found->result});
        }
    }
}

bool Reader::ReadScript(std::string_view text, int firstLine, std::vector<ScriptCommand>& out) {
    ParsedScript parsed = ParseScript(text);
    if (!parsed.ok()) {
        result_.error = Join({"replay line ", std::to_string(firstLine + parsed.errorLine - 1), ": ", parsed.reason});
        return false;
    }
    out = std::move(parsed.commands);
    return true;
}

bool Reader::ReadSections(std::string_view line) {
    if (line != "input") return Fail("'input' expected (or a 'length', 'size' or 'ad' line)");
    const int inputFirstLine = lines_.number() + 1;
    const std::size_t inputStart = lines_.offset();
    std::size_t inputEnd = inputStart;  // where the "script" line starts
    for (;;) {
        // Taken before each line is read, so when that line is "script" it marks where the line
        // starts, and the input section ends just before it.
        inputEnd = lines_.offset();
        if (!lines_.Next(line)) return Fail("the file ends before 'script'");
        if (line == "script") break;
    }
    const int scriptFirstLine = lines_.number() + 1;
    const std::string_view input = text_.substr(inputStart, inputEnd - inputStart);
    const std::string_view script = text_.substr(lines_.offset());

    Replay& r = result_.replay;
    std::vector<ScriptCommand> played;
    std::vector<ScriptCommand> scripted;
    // Both sections must parse before either text is stored.
    if (!ReadScript(input, inputFirstLine, played) || !ReadScript(script, scriptFirstLine, scripted)) return false;
    r.input = std::string(input);
    r.script = std::string(script);
    // The input section needs no such step: it ends where the "script" line starts, so it is empty
    // or already ends in a line break.
    if (!r.script.empty() && r.script.back() != '\n') r.script += '\n';
    // The player's input reaches the engine before the script's in each frame: both are in
    // frame order, and a merge takes from the first of equals first.
    if (scripted.empty()) {
        result_.commands = std::move(played);
    } else {
        result_.commands.reserve(played.size() + scripted.size());
        // Input at frames 3 and 5 with a script at 3 and 4 gives 3 (input), 3 (script), 4, 5. The
        // commands are moved, so `played` and `scripted` must not be used afterwards.
        std::merge(std::make_move_iterator(played.begin()), std::make_move_iterator(played.end()),
                   std::make_move_iterator(scripted.begin()), std::make_move_iterator(scripted.end()),
                   std::back_inserter(result_.commands),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    }
    return true;
}

// A failure returns a fresh result with only the error in it, so settings read before the bad line
// do not reach the caller.
ParsedReplay Reader::Read() {
    std::string_view line;
    if (!ReadHeaders() || !ReadTimeline(line) || !ReadSections(line)) {
        ParsedReplay failed;
        failed.error = std::move(result_.error);
        return failed;
    }
    return std::move(result_);
}

}  // namespace

std::string FormatReplay(const Replay& r) {
    std::string out;
    // Only an estimate to save regrowing; the string still grows if it is short.
    out.reserve(512 + r.prefs.size() + r.input.size() + r.script.size() + 24 * (r.lengths.size() + r.adEnds.size()));
    auto line = [&](std::initializer_list<std::string_view> parts) {
        out += Join(parts);
        out += '\n';
    };
    line({kReplayFirstLine});
    line({"game ", content::GameIdName(r.game)});
    // Scene and preferences go out as they are, so neither may contain a line break: the reader
    // would take the remainder for the next header.
    line({"scene ", r.scene});
    line({"seed ", std::to_string(r.seed)});
    line({"dt ", FloatText(r.dt)});
    line({"screen ", std::to_string(r.screenWidth), "x", std::to_string(r.screenHeight)});
    line({"dev ", r.dev ? "yes" : "no"});
    line({"ads ", r.adsReady ? "yes" : "no"});
    line({"tap-finger ", std::to_string(r.tapFinger)});
    line({"bot ", r.bot ? "yes" : "no"});
    line({"bot-miss ", FloatText(r.botMiss)});
    line({"frames ", std::to_string(r.frames)});
    line({"prefs ", r.prefs});
    for (const ReplayFrameLength& l : r.lengths) line({"length ", std::to_string(l.frame), " ", FloatText(l.seconds)});
    for (const ReplayScreen& s : r.screens)
        line({"size ", std::to_string(s.frame), " ", std::to_string(s.width), "x", std::to_string(s.height)});
    for (const ReplayAdEnd& a : r.adEnds) line({"ad ", std::to_string(a.frame), " ", ResultWord(a.result)});
    line({"input"});
    out += r.input;
    // Without the break, the "script" line would be joined to the last line of input and the
    // reader would not find it.
    if (!r.input.empty() && r.input.back() != '\n') out += '\n';
    line({"script"});
    out += r.script;
    if (!r.script.empty() && r.script.back() != '\n') out += '\n';
    return out;
}

ParsedReplay ParseReplay(std::string_view text) { return Reader(text).Read(); }

// `next` is the caller's cursor into the lengths: start it at 0 and ask for frames in ascending
// order. With a length of 0.05 at frame 10 and a dt of 0.02, frame 9 gives 0.02, frame 10 gives
// 0.05, and frame 11 moves the cursor on and gives 0.02. Asking for frame 10 again after that
// would give 0.02.
float ReplayFrameSeconds(const Replay& replay, long frame, std::size_t& next) {
    while (next < replay.lengths.size() && replay.lengths[next].frame < frame) ++next;
    if (next < replay.lengths.size() && replay.lengths[next].frame == frame) return replay.lengths[next].seconds;
    return replay.dt;
}

}  // namespace session

namespace session {

// The document is decoded in full before the store is cleared, so one that cannot be decoded
// leaves the store as it was. Otherwise the old contents are replaced, not merged.
bool FillStore(std::string_view document, engine::Preferences& store) {
    engine::PreferenceMap values;
    if (!engine::prefs_format::Decode(document, values).ok) return false;
    store.DeleteAll();
    for (const auto& [key, value] : values) {
        // Each value goes in through the setter of the type it was decoded as, so an int does not
        // turn into a float.
        if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
        else if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
    }
    return true;
}

std::string StoreDocument(const engine::Preferences& store) {
    // The document's line breaks are all between its tokens (strings escape theirs).
    std::string text = store.ToJsonText();
    // A replay holds its preferences on a single "prefs" line, so the document must not contain
    // line breaks.
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

}  // namespace session
