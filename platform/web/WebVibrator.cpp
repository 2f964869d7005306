/*
 * Hands a buzz's length in milliseconds straight to the page's bridge.
 */
#include "platform/web/WebVibrator.h"

#include "platform/web/Bridge.h"

namespace platform::web {

void WebVibrator::Vibrate(int milliseconds) { sf_vibrate(milliseconds); }

}  // namespace platform::web
