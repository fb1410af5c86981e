#pragma once

// Version numbers as WSAStartup takes them, alike on both platforms.

#include <cstdint>

namespace winsock {

// Low byte major, high byte minor (the MAKEWORD macro, as a function).
constexpr std::uint16_t makeWord(std::uint8_t major, std::uint8_t minor)
{
    return static_cast<std::uint16_t>(major | (minor << 8));
}

} // namespace winsock
