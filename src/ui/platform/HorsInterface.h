#pragma once

#include <functional>

// Runs the work on a thread of its own and returns once it is done, the windows repainting and
// answering meanwhile (a modal progress window keeps the operator from starting anything
// else). The work must not touch what the windows read: it computes, or writes files of its
// own, and the caller takes the result afterwards. The shape of core's HorsInterface.
void horsInterface(const std::function<void()>& travail);
