/*
 * Settles a command's exit code: the code passed in stays unless a file or standard output was
 * lost, which makes it 1.
 */
#include "cli/LostOutputs.h"

#include "platform/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int checkedExitCode(int code, const LostWrites& lost)
{
    for (const LostWrites::Lost& l : lost.lost())
        std::fprintf(stderr, "orbisk-cli: cannot write %s: %s\n", qPrintable(l.path), qPrintable(l.reason));
    if (!lost.empty()) {
        std::fprintf(stderr, "orbisk-cli: %lld of %d files could not be written\n", qlonglong(lost.lost().size()),
                     lost.attempts());
        code = 1;
    }
    // Cleared so that a reason printed below comes from this flush; an earlier write error, still
    // held by ferror(), may have none.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (!flushed || std::ferror(stdout)) {
        std::fprintf(stderr, "orbisk-cli: standard output was not written completely%s%s\n", errno ? ": " : "",
                     errno ? std::strerror(errno) : "");
        code = 1;
    }
    return code;
}
