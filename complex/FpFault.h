#pragma once

#include <cstdint>
#include <exception>

// An arithmetic fault of the extended-precision arithmetic: an invalid
// operation, a division by zero or an overflow. Thrown by the operations of
// TComplex and caught by the evaluator, which turns it into a status code.
class EMathFault : public std::exception {
public:
    const char* what() const noexcept override;
};

// Fault detection. All arithmetic runs with every x87 exception masked (the
// process default), so a fault never traps; instead the x87 status word keeps a
// sticky flag for it. An operation makes sure the fault flags are clear
// (Begin), computes, and tests them once at its end (Check). Underflow,
// denormal operands and inexact results have flags of their own that are never
// tested. A fault clears the flags before it is thrown, so between operations
// they are normally clear already and Begin costs one read of the status word,
// not a clear. Both asm statements are volatile with a memory clobber, so the
// compiler keeps them in program order relative to each other and to every load
// and store.
namespace fpfault {

inline constexpr std::uint16_t kInvalid = 0x01;
inline constexpr std::uint16_t kZeroDivide = 0x04;
inline constexpr std::uint16_t kOverflow = 0x08;
inline constexpr std::uint16_t kFaultFlags = kInvalid | kZeroDivide | kOverflow;

inline void Clear() noexcept { asm volatile("fnclex" ::: "memory"); }

// The fault flags raised since the last Clear.
inline std::uint16_t Raised() noexcept {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status)::"memory");
    return static_cast<std::uint16_t>(status & kFaultFlags);
}

// True while a DeferredTests scope is open on this thread (see below); each
// thread that evaluates has its own, as it has its own x87 status word. The
// initial-exec model makes each test one load from the thread's block, also in
// the shared library, where the default model would call __tls_get_addr on
// every operation.
extern thread_local bool testsDeferred __attribute__((tls_model("initial-exec")));

// Clears fault flags that code outside the arithmetic may have left behind.
inline void Begin() noexcept {
    if (testsDeferred) return;
    if (Raised() != 0) [[unlikely]]
        Clear();
}

// Forces a value that lives only in a register to be computed before the next
// test of the flags.
inline void Settle(long double& value) noexcept { asm volatile("" : "+m"(value)); }

// Clears the flags, so the environment is as it was, and throws EMathFault.
[[noreturn]] void Raise();

inline void Check() {
    if (testsDeferred) return;
    if (Raised() != 0) [[unlikely]]
        Raise();
}

// For a caller that applies many operations and treats a fault anywhere in them
// as its own failure, as the evaluator does with a run of code items: while the
// scope is open, operations neither clear nor test the flags and never throw
// EMathFault; a faulting operation runs to its end on infinities and NaNs and
// leaves its fault flags set, and they stay set. The caller tests Raised()
// where it must know and calls Clear() after a fault. The outcome of every step
// (fault or not, and the value when not) is the same as with the tests inside
// the operations; only the cost differs. A scope opened inside another (the
// run of a defined function called from a run) leaves the outer one's tests
// deferred when it closes, so the outer run's flags are still its own to test.
enum TStartUntested { kStartUntested };
class DeferredTests {
public:
    DeferredTests() noexcept : outer_(testsDeferred) {
        Begin();
        testsDeferred = true;
    }
    // Opens the scope without looking at the flags first (reading the status
    // word is slow): for a caller that, when it finds a fault, clears the flags
    // and repeats its work, so that flags raised before the scope cannot decide
    // its outcome.
    explicit DeferredTests(TStartUntested) noexcept : outer_(testsDeferred) {
        testsDeferred = true;
    }
    ~DeferredTests() { testsDeferred = outer_; }
    DeferredTests(const DeferredTests&) = delete;
    DeferredTests& operator=(const DeferredTests&) = delete;

private:
    bool outer_;
};

}  // namespace fpfault
