#pragma once
namespace trelkin {
class WindowRegistry;
// Makes the windows of this subsystem known to the registry by name.
void registerShellWindows(WindowRegistry& registry);
// Begins painting the pictures of the start-up windows and the main window on worker
// threads; the windows take them when they are first drawn.
void paintStartupPicturesAhead();
} // namespace trelkin
