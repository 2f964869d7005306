/*
 * Turns the text of an input script into a list of commands ordered by frame, or into one error.
 * ParseScript cuts the text into lines, drops comments and blanks, and hands the others to
 * ParseLine, which splits a line into tokens and reads its arguments by command kind. The list is
 * then put in frame order and checked for fingers that go down, move or lift out of turn. The
 * first failure ends the work: the error fields are filled and the commands cleared, so a caller
 * gets no partial script.
 */
#include "app/session/Script.h"

#include "app/session/TextJoin.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace session {
namespace {

struct Token {
    std::string_view text;
    std::size_t end;  // offset just past the token in its line
};

std::vector<Token> Split(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) tokens.push_back({line.substr(start, i - start), i});
    }
    return tokens;
}

// A carriage return counts as a blank here and in Split, so lines that end in CR LF read the same
// as lines that end in LF.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The digit test comes first because strtoll would also take a sign or leading blanks, so "-1" and
// "+5" fail here. The end test refuses "12a", and the INT_MAX test refuses 2147483648, which fits
// a long long but not an int. On failure out keeps its old value.
bool ParseWhole(std::string_view text, int& out) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    const std::string s(text);
    // strtoll sets errno on overflow but does not reset it on success, so a value left by an
    // earlier call would look like a failure.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size() || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

bool ParseNumber(std::string_view text, float& out) {
    const std::string s(text);
    char* end = nullptr;
    const float value = std::strtof(s.c_str(), &end);
    // strtof reads "nan" and "inf" as numbers and turns "1e99" into infinity, so the finite test
    // keeps all three out of positions and axis values.
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

struct CommandName {
    std::string_view word;
    CommandKind kind;
};
constexpr CommandName kCommands[] = {
    {"tap", CommandKind::Tap},       {"down", CommandKind::Down},     {"up", CommandKind::Up},
    {"click", CommandKind::Click},   {"press", CommandKind::Press},   {"pause", CommandKind::Pause},
    {"resume", CommandKind::Resume}, {"axis", CommandKind::Axis},     {"button", CommandKind::Button},
    {"quit", CommandKind::Quit},     {"move", CommandKind::Move},     {"hold", CommandKind::Hold},
    {"release", CommandKind::Release},
};

// Reads one non-empty line into `command`; returns the reason it is bad, or empty.
std::string ParseLine(std::string_view line, ScriptCommand& command) {
    const std::vector<Token> tokens = Split(line);
    if (!ParseWhole(tokens[0].text, command.frame))
        return Join({"'", tokens[0].text, "' is not a frame number (a whole number >= 0)"});
    if (tokens.size() < 2) return "a command must follow the frame number";

    const std::string_view word = tokens[1].text;
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const CommandName& c) { return c.word == word; });
    if (found == std::end(kCommands)) return Join({"unknown command '", word, "'"});
    command.kind = found->kind;
    // Arguments start at token 2, after the frame and the command word. "5 tap 10 20" has four
    // tokens, so argc is 2, X is token 2 and Y is token 3.
    const std::size_t argc = tokens.size() - 2;
    // Cut from the line itself rather than rebuilt from tokens, so a name such as "Big  Door"
    // keeps both of its inner spaces.
    const std::string_view rest = Trim(line.substr(tokens[1].end));

    // This helper and finger index tokens without a bounds check, so the argc test of a case has
    // to come before them.
    auto number = [&](std::size_t index, float& out) -> std::string {
        if (!ParseNumber(tokens[index].text, out)) return Join({"'", tokens[index].text, "' is not a number"});
        return {};
    };
    auto finger = [&](std::size_t index) -> std::string {
        if (!ParseWhole(tokens[index].text, command.finger))
            return Join({"'", tokens[index].text, "' is not a finger id (a whole number >= 0)"});
        return {};
    };

    switch (command.kind) {
        case CommandKind::Tap: {
            if (argc != 2) return "tap takes X Y (pixels)";
            if (auto e = number(2, command.position.x); !e.empty()) return e;
            return number(3, command.position.y);
        }
        case CommandKind::Down:
        case CommandKind::Move: {
            if (argc != 3) return Join({word, " takes ID X Y (finger id, pixels)"});
            if (auto e = finger(2); !e.empty()) return e;
            if (auto e = number(3, command.position.x); !e.empty()) return e;
            return number(4, command.position.y);
        }
        case CommandKind::Up:
            if (argc != 1) return "up takes ID (finger id)";
            return finger(2);
        case CommandKind::Click:
        case CommandKind::Press:
        case CommandKind::Button:
        case CommandKind::Hold:
        case CommandKind::Release:
            if (rest.empty())
                return Join({word, " takes the name of ",
                             command.kind == CommandKind::Click || command.kind == CommandKind::Press ? "an object"
                                                                                                      : "an input button"});
            command.name = std::string(rest);
            return {};
        case CommandKind::Axis: {
            if (argc < 2) return "axis takes NAME VALUE";
            // The value is the last token, and the name ends where the token before it ends: "0
            // axis Move X 0.5" gives 0.5 and "Move X". With fewer than two arguments that earlier
            // token would be the command word, which the argc test rules out.
            if (auto e = number(tokens.size() - 1, command.value); !e.empty()) return e;
            const std::size_t nameEnd = tokens[tokens.size() - 2].end;
            command.name = std::string(Trim(line.substr(tokens[1].end, nameEnd - tokens[1].end)));
            return {};
        }
        case CommandKind::Pause:
        case CommandKind::Resume:
        case CommandKind::Quit:
            if (argc != 0) return Join({word, " takes no arguments"});
            return {};
    }
    return {};
}

void Fail(ParsedScript& result, int line, std::string reason) {
    result.error = Join({"script line ", std::to_string(line), ": ", reason});
    result.errorLine = line;
    result.reason = std::move(reason);
}

// How many lines could hold a command: those starting with a digit once leading blanks are
// skipped. Reserving that many keeps a long script's commands in one block instead of the
// doubling growth that briefly holds one and a half copies.
std::size_t CommandLinesAtMost(std::string_view text) {
    std::size_t count = 0;
    bool lineStart = true;
    for (const char c : text) {
        if (c == '\n') {
            lineStart = true;
        } else if (lineStart && !std::isspace(static_cast<unsigned char>(c))) {
            count += std::isdigit(static_cast<unsigned char>(c)) ? 1 : 0;
            lineStart = false;
        }
    }
    return count;
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
    ParsedScript result;
    result.commands.reserve(CommandLinesAtMost(text));
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNumber;
        // Text after a NUL would be invisible to the number readers; such a line is binary junk.
        if (line.find('\0') != std::string_view::npos) {
            Fail(result, lineNumber, "a NUL byte is not allowed in a script");
            result.commands.clear();
            return result;
        }
        // Comes after the NUL test, so a NUL inside a comment is refused too. The cut applies
        // anywhere in the line, so a name cannot hold "#": "3 click Door#2" clicks "Door".
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (Trim(line).empty()) {
            if (eol == text.size()) break;
            continue;
        }
        ScriptCommand command;
        // Kept with the command because sorting can move it, and the finger check below still has
        // to name its line.
        command.line = lineNumber;
        if (std::string reason = ParseLine(line, command); !reason.empty()) {
            Fail(result, lineNumber, std::move(reason));
            result.commands.clear();
            return result;
        }
        result.commands.push_back(std::move(command));
        if (eol == text.size()) break;
    }

    // Most files are in frame order already (recordings always are): sorting them would only
    // take a second copy of every command.
    const auto byFrame = [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; };
    // Equal frames must keep their file order: an unstable sort could put the up of a finger ahead
    // of its down within one frame.
    if (!std::is_sorted(result.commands.begin(), result.commands.end(), byFrame))
        std::stable_sort(result.commands.begin(), result.commands.end(), byFrame);

    // Held fingers in play order: a finger goes down once and up once, and moves in between.
    std::vector<int> held;
    // Runs after the sort, so with several mistakes the one reported is the earliest in play,
    // which may not be the earliest in the file. Taps are not tracked, and a finger still held
    // when the script ends is accepted.
    for (const ScriptCommand& c : result.commands) {
        if (c.kind != CommandKind::Down && c.kind != CommandKind::Up && c.kind != CommandKind::Move) continue;
        const auto it = std::find(held.begin(), held.end(), c.finger);
        const std::string id = std::to_string(c.finger);
        if (c.kind == CommandKind::Move) {
            if (it == held.end()) {
                Fail(result, c.line, Join({"finger ", id, " is not down"}));
                break;
            }
        } else if (c.kind == CommandKind::Down) {
            if (it != held.end()) {
                Fail(result, c.line, Join({"finger ", id, " is already down"}));
                break;
            }
            held.push_back(c.finger);
        } else {
            if (it == held.end()) {
                Fail(result, c.line, Join({"finger ", id, " is not down"}));
                break;
            }
            held.erase(it);
        }
    }
    // Waits until the loop is over because c refers into this vector.
    if (!result.ok()) result.commands.clear();
    return result;
}

}  // namespace session
