#pragma once

namespace desktop {

// The --help text of stepfall (its flags: session::DesktopFlags()).
const char* DesktopUsage();

}  // namespace desktop
