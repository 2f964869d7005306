#pragma once

namespace session {

// Registers the scenes, sprites and templates of content/; once per process, later calls do
// nothing.
void RegisterContentScenes();

}  // namespace session
