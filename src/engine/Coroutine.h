// The C++20 coroutine library under its standard names. The browser build's compiler (clang 14
// with its own libc++ 13) has it only as <experimental/coroutine>; there the few names routines
// use are brought into std, where the desktop compilers already have them.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
