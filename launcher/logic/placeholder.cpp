// Keeps the library non-empty while its pieces are added one file each.
namespace vex::launcher { int LauncherLogicVersion() { return 1; } }
