#pragma once
// One fuzz target: the libFuzzer entry point every target defines. Built either against
// clang's libFuzzer or against Driver.cpp, a plain driver that needs no particular compiler.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
