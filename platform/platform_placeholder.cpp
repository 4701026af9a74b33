// Keeps the library non-empty while its services are added one file each.
namespace vex::platform { int PlatformLibraryVersion() { return 1; } }
