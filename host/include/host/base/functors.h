#pragma once

#include <functional>

/// The host's callbacks. They are copied by value, and an empty one tests false.
using CBFunctor0 = std::function<void()>;

template <typename R>
using CBFunctor0wRet = std::function<R()>;

template <typename P1>
using CBFunctor1 = std::function<void(P1)>;

template <typename P1, typename R>
using CBFunctor1wRet = std::function<R(P1)>;

template <typename P1, typename P2, typename R>
using CBFunctor2wRet = std::function<R(P1, P2)>;
