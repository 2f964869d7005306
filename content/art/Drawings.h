#pragma once
#include "content/art/Painter.h"

// The drawing of each sprite, by subject. Each draws into a painter the size of its sprite
// (see the catalog in SpriteCatalog.cpp for the sizes).
namespace content::art {

// World (WorldArt.cpp).
void DrawPlatformIdle(Painter& p);
void DrawPlatformHit(Painter& p);
void DrawPlatformAfter(Painter& p);
void DrawDiamond(Painter& p);
void DrawMarkerBest(Painter& p);
void DrawMarkerLast(Painter& p);
void DrawSpike(Painter& p);
void DrawHazardWall(Painter& p);
// A faceted gem, `size` units wide; the world diamond and the diamond icon.
void DrawGem(Painter& p, Vec2 centre, float size);

// The backdrop (AtmosphereArt.cpp).
void DrawBackdrop(Painter& p);
void DrawBackgroundCloud(Painter& p);
void DrawPlayerShadow(Painter& p);

// The player (CharacterArt.cpp).
void DrawPlayerAlive(Painter& p);
void DrawPlayerDead(Painter& p);

// Masks (MaskArt.cpp): index 0..6, alive or dead.
void DrawMask(Painter& p, int index, bool dead);

// User interface (UiArt.cpp).
void DrawCurtainLeft(Painter& p);
void DrawCurtainRight(Painter& p);
void DrawPanelCard(Painter& p);
void DrawRibbon(Painter& p);
void DrawButtonWide(Painter& p);
void DrawButtonRound(Painter& p);
void DrawHudPill(Painter& p);
void DrawIconHeart(Painter& p);
void DrawIconDiamond(Painter& p);
void DrawIconVideo(Painter& p);
void DrawIconRestart(Painter& p);
void DrawIconMask(Painter& p);
void DrawIconClose(Painter& p);
void DrawIconTap(Painter& p);
void DrawIconCrown(Painter& p);
void DrawIconLock(Painter& p);
void DrawIconArrowLeft(Painter& p);
void DrawIconArrowRight(Painter& p);
void DrawIconSound(Painter& p);
void DrawIconSoundMuted(Painter& p);

}  // namespace content::art
