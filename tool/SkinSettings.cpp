/*
 * Forwards the tool's skin calls to the skin layer: the settings are skin::settings, and set-up,
 * text colour and release act on the object that skin::TheSkin returns.
 */
#include "tool/SkinSettings.h"

#include "skin/SkinEngine.h"
#include "skin/SkinPictures.h"

skin::SkinSettings& ProgramSkinSettings() { return skin::settings; }

void MakeSkinObject() { skin::NewSkinEngine(); }

void SetUpSkin(HWND mainWindow) {
    skin::SkinSetup(skin::pictures::Background(), 0, 0, mainWindow, 100, 10, 0, 0, 0);
}

void SetSkinnedTextColour(HWND control, COLORREF colour) {
    skin::SkinEngineOps::SetControlTextColour(skin::TheSkin(), control, colour);
}

void DestroySkinObject() { skin::ReleaseSkinEngine(skin::TheSkin()); }
