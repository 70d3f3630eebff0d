#pragma once
// The coroutine library under its standard names. A standard library that
// has no <coroutine> yet (the one the WebAssembly toolchain ships) keeps the
// same machinery in <experimental/coroutine>; its names are brought into
// std so the rest of the code reads the same on every toolchain. Its
// coroutine_traits stays where it is: the compiler looks for it there, and
// finding it in two namespaces is an error.
#include <version>

#if defined(__cpp_lib_coroutine)
#include <coroutine>
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::noop_coroutine_promise;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#else
#error "no coroutine library"
#endif
