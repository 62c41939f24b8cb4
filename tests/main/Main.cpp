#include <gmock/gmock.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLOOMERS_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GLOOMERS_LEAK_CHECK 1
#endif
#ifdef GLOOMERS_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int failed = RUN_ALL_TESTS();
#ifdef GLOOMERS_LEAK_CHECK
    // Look for leaks here, while the graphics driver's threads sit idle. At exit the check would come after the
    // driver's own exit handlers have joined those threads, and there its tracer has now and then crashed ("Tracer
    // caught signal 11") after every test had passed. Once made here, it is not made again at exit.
    __lsan_do_leak_check();
#endif
    return failed;
}
