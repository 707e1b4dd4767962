#pragma once
namespace trelkin {
class WindowRegistry;
// Makes the windows of this subsystem known to the registry by name.
void registerNavDbWindows(WindowRegistry& registry);
} // namespace trelkin
