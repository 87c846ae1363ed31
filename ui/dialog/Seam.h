#pragma once

// The one catch between a toolkit and the program: nothing the program
// throws while it handles the toolkit's call goes back into the toolkit,
// whose C or event-loop code cannot pass an exception on.
namespace ui {

// Runs `work`; when it throws, runs `failed` instead, which tells someone and
// must not throw itself.
template <class Work, class Failed> void CatchAtTheSeam(Work&& work, Failed&& failed) noexcept
{
    try {
        work();
    } catch (...) {
        failed();
    }
}

// The same for work with a result: `fallback` when it threw.
template <class Result, class Work, class Failed>
Result CatchAtTheSeam(Result fallback, Work&& work, Failed&& failed) noexcept
{
    Result result = fallback;
    CatchAtTheSeam([&] { result = work(); }, failed);
    return result;
}

} // namespace ui
