#pragma once
// Who made the program, as the about box and the exit screen show it.
namespace trelkin::maker {
inline constexpr const char* kName = "Trelkin Aeronautical Software";
inline constexpr const char* kPostalBox = "P.O. Box 1127";
inline constexpr const char* kTown = "Driggs, Idaho 83422";
inline constexpr const char* kNotice = "Copyright Trelkin Aeronautical Software";
} // namespace trelkin::maker
