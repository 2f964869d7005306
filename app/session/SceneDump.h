#pragma once
#include <string>

namespace session {

// Appends a JSON array with one entry per scene object: the loaded scene's, then the
// persistent scene's, each depth-first in hierarchy order (roots in creation order), inactive
// objects included. Each entry has
//   "path"        names from the root down, joined by "/"
//   "active"      active in the hierarchy
//   "position"    world position [x, y, z]
//   "scale"       world (lossy) scale [x, y, z]
//   "rotation_z"  world rotation about z, degrees in [0, 360)
// and, where the object has the component:
//   "sprite"       SpriteRenderer or Image: the sprite's name, null without one
//   "sorting"      SpriteRenderer: sortingOrder
//   "color"        SpriteRenderer or UI graphic (Image, Text): [r, g, b, a]; Camera: its
//                  background colour
//   "text"         Text: the string shown
//   "alpha"        CanvasGroup: its own alpha
//   "interactable" Selectable (Button, Toggle): whether a touch would press it (its own flag
//                  and every CanvasGroup above); else CanvasGroup: its own flag
void AppendSceneDump(std::string& out);

}  // namespace session
