#pragma once
// The coroutine library under one name, `ws::coro`: the standard's <coroutine> where the library has
// it, the Coroutines TS's <experimental/coroutine> where it doesn't yet (the browser build's libc++).
#if __has_include(<coroutine>)
#include <coroutine>
namespace ws::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace ws::coro
#else
#include <experimental/coroutine>
namespace ws::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace ws::coro
#endif
