#pragma once
#include <string>
#include <string_view>

namespace engine {

// Opens an external link on the device (a browser, a store page). Application::OpenURL hands
// it only http and https links.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool Open(std::string_view url) = 0;
};

// Makes the device vibrate (a phone's short buzz); a front end on a device with one sets it.
class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

struct ApplicationState {
    int targetFrameRate = -1;  // frames per second; -1 = platform default
    int vSyncCount = 1;
    int garbageCollections = 0;
    int assetUnloads = 0;
    bool isEditor = false;
    bool quitRequested = false;
    LinkOpener* linkOpener = nullptr;
    std::string lastURL;
    Vibrator* vibrator = nullptr;
    bool keepScreenOn = false;
};

// Application-wide settings and requests that the game makes of its platform.
// The front end reads the frame rate and sync count; tests read the counters.
class Application {
public:
    static int targetFrameRate() { return S().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
    static int vSyncCount() { return S().vSyncCount; }
    static void SetVSyncCount(int count) { S().vSyncCount = count; }

    // A full garbage collection; the engine has no collector, so it is counted only.
    static void CollectGarbage() { ++S().garbageCollections; }
    // Unloads unused assets; counted only.
    static void UnloadUnusedAssets() { ++S().assetUnloads; }
    static int garbageCollections() { return S().garbageCollections; }
    static int assetUnloads() { return S().assetUnloads; }

    // True in the development environment (editor): the ad simulator takes shortcuts.
    static bool isEditor() { return S().isEditor; }
    static void SetEditor(bool editor) { S().isEditor = editor; }

    // Opens an external link through the installed opener. Only http and https links are
    // opened (IsWebLink), never through a shell; any other link is refused with a warning.
    // False when refused, without an opener, or when the opener fails.
    static bool OpenURL(std::string_view url);
    static void SetLinkOpener(LinkOpener* opener) { S().linkOpener = opener; }
    static LinkOpener* linkOpener() { return S().linkOpener; }
    static const std::string& lastOpenedURL() { return S().lastURL; }

    // A short vibration through the installed vibrator; nothing without one.
    static void Vibrate(int milliseconds) {
        if (S().vibrator != nullptr) S().vibrator->Vibrate(milliseconds);
    }
    static void SetVibrator(Vibrator* vibrator) { S().vibrator = vibrator; }

    // The game asks that the screen stay awake (no dimming, no lock) while a run is in play;
    // a front end that can keeps it awake while this holds and the game is neither paused nor
    // hidden.
    static bool keepScreenOn() { return S().keepScreenOn; }
    static void SetKeepScreenOn(bool on) { S().keepScreenOn = on; }

    // Asks the front end to quit after this frame.
    static void Quit() { S().quitRequested = true; }
    static bool quitRequested() { return S().quitRequested; }

private:
    static ApplicationState& S();  // the running engine's (engine/detail/EngineState.h)
};

}  // namespace engine
