// Required: a value or a function that an aggregate (a back end's table of functions,
// platform/back_end.h) must be given. It has no default, so an initialiser that leaves it out
// does not compile.
#pragma once

#include <cstddef>
#include <utility>

namespace platform {

// A value that a table must be given: it has no default, so leaving it out of an aggregate's
// initialiser is an error.
template <class T> class Required {
public:
    constexpr Required(T given) : value(given) {}
    constexpr const T& operator*() const { return value; }

private:
    T value;
};

// A function that a table must be given; called as the function itself.
template <class Result, class... Arguments> class Required<Result(Arguments...)> {
public:
    using Function = Result (*)(Arguments...);
    constexpr Required(Function given) : function(given) {}
    Required(std::nullptr_t) = delete;
    Result operator()(Arguments... arguments) const {
        return function(std::forward<Arguments>(arguments)...);
    }

private:
    Function function;
};

} // namespace platform
