/*
 * Packs a replay's text into a link fragment and reads it back. Writing compresses, encodes in
 * base64url and adds the prefix; reading undoes these steps in reverse and then hands the text to
 * the replay parser. Sizes are checked on both sides against the same limits, and failures come
 * back as values: an empty fragment or an error sentence.
 */
#include "app/session/RunLink.h"

#include "app/session/Base64Url.h"
#include "app/session/Deflate.h"
#include "app/session/Inflate.h"
#include "app/session/TextJoin.h"

namespace session {

std::string RunLinkFragment(std::string_view replayText) {
    // The reader's inflate limit, applied here too, so that no link is made that DecodeRunLink
    // would refuse for its size.
    if (replayText.size() > kMaxRunLinkBytes) return {};
    std::string payload = Base64UrlEncode(Deflate(replayText));
    if (payload.size() > kMaxRunLinkChars) return {};
    return Join({kRunLinkPrefix, payload});
}

RunLinkText DecodeRunLink(std::string_view fragment) {
    RunLinkText result;
    if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
    // Without its '#', the prefix is "run=", so "#run=abc" and "run=abc" both leave "abc". A
    // fragment shorter than the prefix simply fails to match, as substr shortens the count.
    const std::string_view prefix = kRunLinkPrefix.substr(1);
    if (fragment.substr(0, prefix.size()) != prefix) {
        result.error = "it does not carry a run (it must end in #run=...)";
        return result;
    }
    const std::string_view payload = fragment.substr(prefix.size());
    if (payload.empty()) {
        result.error = "the run is missing after #run=";
        return result;
    }
    // Checked before decoding, so an overlong payload costs no decoding work or memory.
    if (payload.size() > kMaxRunLinkChars) {
        result.error = Join({"it is longer than a run link can be (", std::to_string(kMaxRunLinkChars),
                             " characters after #run=)"});
        return result;
    }
    const Base64UrlDecoded bytes = Base64UrlDecode(payload);
    if (bytes.status == Base64UrlDecoded::Status::BadCharacter) {
        // The position counts from zero; the player is told it from one.
        result.error = Join({"it is damaged (character ", std::to_string(bytes.at + 1),
                             " after #run= is not one a run link uses)"});
        return result;
    }
    if (bytes.status == Base64UrlDecoded::Status::CutShort) {
        result.error = "it is cut short";
        return result;
    }
    // A cut link can still be valid base64url, so a missing end may show only here, with the same
    // message as above. The limit bounds the output while inflating.
    Inflated inflated = Inflate(bytes.bytes, kMaxRunLinkBytes);
    switch (inflated.status) {
        case Inflated::Status::Ok: result.text = std::move(inflated.bytes); break;
        case Inflated::Status::CutShort: result.error = "it is cut short"; break;
        case Inflated::Status::Damaged:
        case Inflated::Status::Trailing: result.error = "it is damaged (its compressed run does not read back)"; break;
        case Inflated::Status::TooLarge:
            result.error = Join({"its run is larger than a run link may carry (",
                                 std::to_string(kMaxRunLinkBytes >> 20), " MiB)"});
            break;
    }
    return result;
}

ParsedReplay ReadRunLink(std::string_view fragment) {
    RunLinkText decoded = DecodeRunLink(fragment);
    if (!decoded.ok()) {
        ParsedReplay failed;
        failed.error = std::move(decoded.error);
        return failed;
    }
    ParsedReplay parsed = ParseReplay(decoded.text);
    // Wraps the parser's reason, line number included, in a sentence that fits a link.
    if (!parsed.ok()) parsed.error = Join({"its run is not a replay this game plays (", parsed.error, ")"});
    return parsed;
}

}  // namespace session
