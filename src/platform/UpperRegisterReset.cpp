/*
 * Clears the upper AVX halves from an application-wide event filter, testing the processor once.
 */
#include "platform/UpperRegisterReset.h"

#include <QCoreApplication>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

namespace {

// The attribute permits the AVX intrinsic here without building the whole file for AVX.
__attribute__((target("avx"))) void zeroUpperHalves()
{
    _mm256_zeroupper();
}

} // namespace

void clearUpperRegisterHalves()
{
    static const bool avx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    if (avx) zeroUpperHalves();
}
#else
void clearUpperRegisterHalves() {}
#endif

UpperRegisterReset::UpperRegisterReset()
{
    // Does nothing before the application object exists, so construct this after it.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool UpperRegisterReset::eventFilter(QObject*, QEvent*)
{
    clearUpperRegisterHalves();
    // False lets the event continue to its receiver.
    return false;
}
