#pragma once
// The progress line of orbisk-cli batch on standard error: after each image
// its number of the count, its file and an estimate of the time left. On a
// terminal it is one line rewritten in place, taken away while other output
// is written; elsewhere (a log, a pipe) one plain line per image.

#include <cmath>
#include <cstdio>
#include <string>

namespace batchprogress {

// "about 3 s left", "about 2 min 5 s left", "about 1 h 4 min left"; the
// seconds rounded up, so that nothing still to do shows as 0.
inline std::string timeLeft(double seconds)
{
    const long s = static_cast<long>(std::ceil(seconds > 0 ? seconds : 0));
    if (s < 60) return "about " + std::to_string(s) + " s left";
    if (s < 3600) return "about " + std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s left";
    return "about " + std::to_string(s / 3600) + " h " + std::to_string(s % 3600 / 60) + " min left";
}

// "Image 12 of 50: picture11.jpg, about 3 s left"; the last one "done".
// The time left is that of the images still to do at the mean time per
// image so far.
inline std::string text(int number, int count, const std::string& fileName, double elapsedSeconds)
{
    const std::string head = "Image " + std::to_string(number) + " of " + std::to_string(count) + ": " + fileName;
    if (number >= count) return head + ", done";
    return head + ", " + timeLeft(elapsedSeconds / number * (count - number));
}

class Line {
public:
    Line(std::FILE* stream, bool terminal) : stream_(stream), terminal_(terminal) {}
    ~Line() { finish(); }

    void show(int number, int count, const std::string& fileName, double elapsedSeconds)
    {
        current_ = text(number, count, fileName, elapsedSeconds);
        if (terminal_) {
            std::fprintf(stream_, "\r%s\x1b[K", current_.c_str());
            open_ = true;
        } else {
            std::fprintf(stream_, "%s\n", current_.c_str());
        }
        std::fflush(stream_);
    }
    // Before other output to the terminal: the line is taken away...
    void hide()
    {
        if (!open_) return;
        std::fputs("\r\x1b[K", stream_);
        std::fflush(stream_);
    }
    // ...and afterwards drawn again.
    void restore()
    {
        if (!open_) return;
        std::fprintf(stream_, "\r%s\x1b[K", current_.c_str());
        std::fflush(stream_);
    }
    // Ends the line on the terminal, so that what follows starts on its own.
    void finish()
    {
        if (!open_) return;
        std::fputc('\n', stream_);
        std::fflush(stream_);
        open_ = false;
    }

private:
    std::FILE* stream_;
    bool terminal_;
    bool open_ = false;
    std::string current_;
};

}  // namespace batchprogress
