#pragma once

#include <functional>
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

// Runs a piece of work away from the interface thread while the windows stay alive, and returns
// once it is done. The work only computes or writes files of its own: whatever the windows
// read is changed after the call, on the calling thread. Empty, the work runs in the caller.
using HorsInterface = std::function<void(const std::function<void()>&)>;

inline void executeHorsInterface(const HorsInterface& horsInterface,
                                 const std::function<void()>& travail)
{
    if (horsInterface)
        horsInterface(travail);
    else
        travail();
}
