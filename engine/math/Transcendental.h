#pragma once
// The engine's own sine, cosine, arc tangent, arc sine, hyperbolic tangent and exponentials, for
// floats. C libraries round these differently in the last bit (glibc's and emscripten's sinf
// disagree on a few per cent of inputs), so a run that computes with them could drift apart
// between the desktop and the browser. These give the same bits on every platform: they use only
// IEEE double additions, multiplications, divisions and square roots (never fused: the build
// passes -ffp-contract=off, cmake/Warnings.cmake), an exact argument reduction and polynomials
// evaluated in double, and are within 1 ulp of the exact result (almost always the correctly
// rounded float).
//
// engine/, game/ and content/ call these instead of std::sin, std::cos, std::atan2, std::asin,
// std::tanh, std::exp and std::pow(2, x). sqrt, floor, fmod and friends are exact in IEEE
// arithmetic and stay as they are.
namespace engine {

float Sin(float radians);
float Cos(float radians);
// Arc tangent of y / x in (-pi, pi], by the signs of both (IEEE rules for zeros and infinities).
float Atan2(float y, float x);
// Arc sine in [-pi/2, pi/2]; NaN outside [-1, 1].
float Asin(float x);
float Tanh(float x);
// e^x and 2^x.
float Exp(float x);
float Exp2(float x);

}  // namespace engine
