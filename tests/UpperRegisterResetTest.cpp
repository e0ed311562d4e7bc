// The upper halves of the AVX registers, which slow down all code built for
// SSE2 while they hold data, are cleared by clearUpperRegisterHalves and by
// the window's filter before an event reaches its receiver. The processor
// tells whether they hold data through XGETBV's in-use bits (bit 2: AVX).

#include "platform/UpperRegisterReset.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>

#include <cstdint>

namespace {

// Whether the processor has AVX and reports which register states are in use.
bool inUseBitsReadable()
{
    __builtin_cpu_init();
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __builtin_cpu_supports("avx") && __get_cpuid_count(0xD, 1, &a, &b, &c, &d) && (a & 4u) != 0;
}

bool upperHalvesInUse()
{
    uint32_t low = 0, high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & 4u) != 0;
}

// Fills the upper half of ymm15 and reports whether the processor then sees
// the upper halves in use, as the check on each test's own state.
bool fillUpperHalves()
{
    asm volatile("vpcmpeqd %%ymm15, %%ymm15, %%ymm15" ::: "xmm15");
    return upperHalvesInUse();
}

// Records that an event arrived and, where the processor reports it, the
// state of the upper halves then.
class StateAtEvent : public QObject {
public:
    explicit StateAtEvent(bool readable) : readable_(readable) {}
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User) return QObject::event(event);
        seen = true;
        inUseAtEvent = readable_ && upperHalvesInUse();
        return true;
    }
    bool seen = false;
    bool inUseAtEvent = true;

private:
    bool readable_;
};

} // namespace

// Where the processor reports its AVX state, the halves are filled first and
// must be found empty; elsewhere clearing must do nothing that hurts.
TEST(UpperRegisterReset, ClearingEmptiesTheUpperHalves)
{
    const bool readable = inUseBitsReadable();
    if (readable) {
        ASSERT_TRUE(fillUpperHalves());
    }
    clearUpperRegisterHalves();
    EXPECT_FALSE(readable && upperHalvesInUse());
}

// The filter passes every event on to its receiver, the halves cleared.
TEST(UpperRegisterReset, TheFilterClearsThemBeforeAnEventArrives)
{
    const bool readable = inUseBitsReadable();
    StateAtEvent receiver(readable);
    const UpperRegisterReset reset;
    if (readable) {
        ASSERT_TRUE(fillUpperHalves());
    }
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
    ASSERT_TRUE(receiver.seen);
    EXPECT_FALSE(receiver.inUseAtEvent);
}

#endif
