// Lets std::visit take one lambda per alternative of the behaviour variant.
#pragma once

namespace room {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace room
