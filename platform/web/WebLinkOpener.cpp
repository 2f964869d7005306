/*
 * Passes on to the page the links that engine::IsWebLink accepts and answers whether sf_open_link
 * reported success with a nonzero result; the rest end in a warning.
 */
#include "platform/web/WebLinkOpener.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/platform/WebLink.h"
#include "platform/web/Bridge.h"

namespace platform::web {

bool WebLinkOpener::Open(std::string_view url) {
    // A string_view need not end in a NUL, so the copy gives c_str() one for the call below.
    const std::string link(url);
    if (!engine::IsWebLink(url)) {
        engine::Log::Warning("Not opening '" + link + "': only http and https links are opened");
        return false;
    }
    return sf_open_link(link.c_str()) != 0;
}

}  // namespace platform::web
