// Keeps the library non-empty while modules are added.
const char *SkCoreBuildId(void) { return "skcore"; }
