#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {
AudioBackend g_silent;
AudioBackend* g_current = nullptr;
}  // namespace

AudioBackend& AudioBackend::Current() { return g_current != nullptr ? *g_current : g_silent; }

void AudioBackend::SetCurrent(AudioBackend* backend) { g_current = backend; }

}  // namespace engine
