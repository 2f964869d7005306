#pragma once

namespace platform::sdl {

// The sound libraries below SDL print their own errors on standard error when there is no
// sound device: ALSA eight "ALSA lib ..." lines, sndio, SDL's own drivers a line or two. The
// game reports that case itself, in one warning ("No sound: ..."), so these are kept quiet.

// Gives ALSA an error handler that drops its messages, for the rest of the run (ALSA also
// reports underruns and lost devices that way). Does nothing where libasound is not installed.
void SilenceAlsaErrors();

// For its lifetime, standard error goes nowhere: wraps the calls that start the sound system
// and open its device, so that whatever a library prints meanwhile is not shown. Flushes
// before and after; if the redirection cannot be made, standard error stays as it was.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;  // the original standard error, restored at the end
};

}  // namespace platform::sdl
