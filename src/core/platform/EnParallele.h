#pragma once

#include <future>
#include <system_error>
#include <utility>

// Runs f on a thread of its own while the caller goes on; get() on the result waits for it.
// Where no thread can be had, f runs at get(), in the caller's thread: the work is the same,
// only not overlapped.
template <typename F> [[nodiscard]] auto enParallele(F f) -> std::future<decltype(f())>
{
    try {
        return std::async(std::launch::async, f);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(f));
    }
}
