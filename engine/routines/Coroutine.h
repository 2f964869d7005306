#pragma once
// The one place that picks the coroutine library. g++ 12 and clang with libc++ 14 or later
// ship <coroutine>; emscripten's libc++ 13 only has <experimental/coroutine>, which its clang
// still accepts (with a deprecation warning that we silence, as there is nothing else to use).
// Everything else names the types through engine::coro.

#if defined(__has_include)
#if __has_include(<coroutine>) && defined(__cpp_impl_coroutine)
#define ENGINE_CORO_STD 1
#elif __has_include(<experimental/coroutine>)
#define ENGINE_CORO_STD 0
#else
#error "No coroutine header: need <coroutine> or <experimental/coroutine>"
#endif
#else
#define ENGINE_CORO_STD 1
#endif

#if ENGINE_CORO_STD
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
#if defined(__clang__) && defined(__has_warning)
#if __has_warning("-Wdeprecated-experimental-coroutine")
// Left on for the rest of the translation unit: the warning fires at every coroutine body.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
#endif
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
