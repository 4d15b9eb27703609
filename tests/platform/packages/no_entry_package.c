/* A shared object that is no level package: it lacks the entry point. */
int plumbrook_something_else(void) { return 1; }
